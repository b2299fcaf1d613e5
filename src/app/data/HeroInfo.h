#pragma once

#include "native/rules/Limits.h"

#include <array>
#include <string>

namespace tarnvale {

/// One of the places in which the hero takes a skill or a troop into battle.
struct HeroSlot {
    std::string id;   ///< Empty when it holds nothing.
    std::string name; ///< Of its button, in the screens' layouts.
    bool off = false; ///< True when it is unlocked.
};

/// The screens' shared copy of the hero's slots.
struct HeroInfo {
    std::array<HeroSlot, kMaxSkillSlots> skills{{{.name = "buttonbg_1"}, {.name = "buttonbg_2"}}};
    std::array<HeroSlot, kMaxTroopSlots> corps{
        {{.name = "buttonbg_1"}, {.name = "buttonbg_2"}, {.name = "buttonbg_3"}}};
};

} // namespace tarnvale
