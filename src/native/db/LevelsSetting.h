#pragma once

#include "native/db/Record.h"
#include "native/save/Stored.h"

namespace tarnvale {

/// How a story level has gone on each difficulty, 1 to 3. Any other difficulty throws.
class LevelsSetting : public Record {
public:
    LevelsSetting(Save& save, int levelNumber);

    const std::string& getLevelId() const { return id_; }
    bool isComplete(int difficulty) const { return stars(difficulty).get() != kNeverWon; }
    int getStar(int difficulty) const { return std::max(stars(difficulty).get(), 0); }
    /// Also marks the level complete on that difficulty, even with no star.
    void setStar(int difficulty, int stars);

private:
    static constexpr int kNeverWon = -1;

    Stored<int> stars(int difficulty) const;

    Save& save_;
    std::string id_;
};

} // namespace tarnvale
