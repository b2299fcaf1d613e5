// Where the pictures of the hero's equipment are: each piece has a file of its own, in two sizes.
#pragma once

#include <fmt/core.h>
#include <string>
#include <string_view>

namespace tarnvale {

/// A piece's picture without ".png": `suffix` "_B" is the large one.
inline std::string equipPicturePath(std::string_view equipId, std::string_view suffix = {}) {
    return fmt::format("resources/weapon/{}{}", equipId, suffix);
}

inline bool isEquipId(std::string_view id) {
    return id.starts_with("ZB");
}

} // namespace tarnvale
