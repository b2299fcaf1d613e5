/*
 * Stores the stars of one level separately for each difficulty, building the stored value on each
 * access.
 */
#include "native/db/LevelsSetting.h"

#include "native/rules/Ids.h"
#include "native/rules/Limits.h"

#include <algorithm>

namespace tarnvale {

LevelsSetting::LevelsSetting(Save& save, int levelNumber) : save_(save), id_(levelIdOf(levelNumber)) {}

void LevelsSetting::setStar(int difficulty, int stars) {
    this->stars(difficulty).set(std::clamp(stars, 0, kMaxStars));
}

Stored<int> LevelsSetting::stars(int difficulty) const {
    if (difficulty < 1 || difficulty > kMaxDifficulty)
        throw std::out_of_range(fmt::format("{} has no difficulty {}", id_, difficulty));
    // The default of -1 keeps a level never won apart from one won with 0 stars; getStar shows
    // both as 0.
    return {save_, "level." + id_ + ".stars" + std::to_string(difficulty), kNeverWon};
}

} // namespace tarnvale
