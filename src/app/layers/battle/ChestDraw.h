// The chests after a won story battle: what each holds, drawn from the two weighted tables, and what it gives.
#pragma once

#include "app/configs/GameTables.h"
#include "engine/system/Random.h"

#include <array>
#include <optional>
#include <span>

namespace tarnvale {

/// Reseeds the game's random numbers from the wall clock: the seconds since 1970 written out, reversed, and read up
/// to their sixth digit. Two draws seeded within the same second draw alike.
std::uint64_t clockSeed(std::int64_t unixSeconds);
void reseedFromClock();

/// One entry of a weighted list, as a draw sees it.
struct DrawEntry {
    double probability = 0;
    int repeatnum = 0;
    int held = 0; ///< How many ordinary chests already hold it.
};

/// Lays the entries end to end over 1 to 1000, leaves out each whose `repeatnum` is no more than it is `held`,
/// spreading its width over the rest, then rolls. Null when nothing is left to draw.
std::optional<std::size_t> getData(std::span<const DrawEntry> entries, engine::RandomStream& dice);

/// What one chest holds.
struct ChestContent {
    ChestItemType kind = ChestItemType::Gem;
    const ChestItemRow* item = nullptr; ///< Null only where the tables leave nothing to draw.
};

/// The three ordinary chests, then the VIP chest.
inline constexpr int kVipChest = kOrdinaryChests;
using Chests = std::array<ChestContent, kOrdinaryChests + 1>;

/// Fills the chests in turn, each ordinary one counting those before it, the VIP chest counting all three.
Chests putDataToBox(const AppContent& content, engine::RandomStream& dice);

/// Gives what the chest holds.
void getBoxAward(const ChestContent& chest);
/// The picture shown in the open chest.
std::string chestIcon(const ChestItemRow& item);
/// The name, "x" and the count.
std::string chestLabel(const ChestItemRow& item);

} // namespace tarnvale
