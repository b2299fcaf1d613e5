// How the screens picture and describe the skills and the troops.
#pragma once

#include <string>

namespace tarnvale {

/// A skill's icon.
struct SkillNameRow {
    std::string id;
    std::string nameA; ///< The file's name.

    std::string iconPath() const { return "resources/icon/" + nameA; }
};

/// What a skill does at one level, and how far it reaches.
struct SkillInfoRow {
    std::string special;
    std::string distanceInfo;
};

/// The animal that a troop is.
struct CorpsNameRow {
    std::string id;
    std::string corps;
};

} // namespace tarnvale
