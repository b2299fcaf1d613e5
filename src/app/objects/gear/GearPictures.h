// Where the pictures of the equipment are, and the slots that both gear screens show.
#pragma once

#include "app/common/ItemPictures.h"
#include "native/rules/FighterRows.h"

#include <array>
#include <string>

namespace tarnvale {

/// The holders of the worn pieces, by kind: each holds a picture of the same name.
inline constexpr std::array<std::string_view, 5> kSlotNames{"weaponView", "helmetView", "armorView", "pantsView",
                                                            "mantleView"};

inline std::string_view slotName(EquipKind kind) {
    return kSlotNames.at(std::size_t(kind) - 1);
}

} // namespace tarnvale
