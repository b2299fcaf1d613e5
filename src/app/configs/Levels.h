// The story levels' groups, and what each level pays.
#pragma once

#include "native/rules/Limits.h"
#include "native/rules/Price.h"
#include "native/rules/Table.h"

#include <array>

namespace tarnvale {

/// The groups are the arrival, Shu, Wu, Wei and the frontier.
inline constexpr std::array kLastLevelOfGroup{12, 30, 48, 66, kLevelCount};
inline constexpr int kLevelGroupCount = int(kLastLevelOfGroup.size());

/// From 1; one more than `kLevelGroupCount` beyond the last level.
constexpr int levelGroupOf(int levelNumber) {
    return 1 + int(std::ranges::lower_bound(kLastLevelOfGroup, levelNumber) - kLastLevelOfGroup.begin());
}

/// The rewards of a level's first clear.
struct FirstCross {
    struct Prop {
        std::string id; ///< A gem.
        int num = 0;
    };

    std::string equipId;    ///< Empty for none.
    std::string firstGreat; ///< A general; empty for none.
    Amount goldNum = 0;     ///< Coins.
    Prop prop;
};

/// Gems that a win may drop.
struct LevelDrop {
    std::string propId;
    int propMaxNum = 0;
    int rate = 0; ///< They drop when a roll of 1 to 100 is below it.
};

/// The level page shows this many of a level's drops.
inline constexpr int kDropsShown = 3;

/// A level's title and rewards.
struct LevelRecord {
    std::string name; ///< With its number: "1.穿越时空".
    std::string descript;
    Amount yuanbao = 0; ///< The silver for a win on the hardest difficulty.
    FirstCross firstCross;
    Table<Amount> starAward; ///< Coins, by the stars won.
    Table<LevelDrop> propList;
};

} // namespace tarnvale
