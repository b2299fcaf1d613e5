// The forms of the ids that name levels and the four resources.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarnvale {

// The resources as items: what a mail or a shop row delivers.
inline constexpr std::string_view KProps_ID_Vit = "P0001";
inline constexpr std::string_view KProps_ID_Provender = "P0002";
inline constexpr std::string_view KProps_ID_Coins = "P0003";
inline constexpr std::string_view KProps_ID_Silver = "P0004";

/// "GKA012" for 12.
std::string levelIdOf(int levelNumber);
/// 12 for "GKA012"; nothing for a text that names no story level.
std::optional<int> levelNumberOf(std::string_view levelId);

} // namespace tarnvale
