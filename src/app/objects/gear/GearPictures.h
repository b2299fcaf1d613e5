// Where the pictures of the equipment are, and the slots that both gear screens show.
#pragma once

#include "native/rules/FighterRows.h"

#include <array>
#include <fmt/core.h>
#include <string>

namespace tarnvale {

/// The holders of the worn pieces, by kind: each holds a picture of the same name.
inline constexpr std::array<std::string_view, 5> kSlotNames{"weaponView", "helmetView", "armorView", "pantsView",
                                                            "mantleView"};

inline std::string_view slotName(EquipKind kind) {
    return kSlotNames.at(std::size_t(kind) - 1);
}

/// A piece's picture without ".png": `suffix` "_B" is the large one.
inline std::string equipPicturePath(std::string_view equipId, std::string_view suffix = {}) {
    return fmt::format("resources/weapon/{}{}", equipId, suffix);
}

} // namespace tarnvale
