/*
 * Computes battle figures from content rows in whole-number arithmetic. Hero and equipment stats
 * are interpolated by grown, those of troops and generals raised by trained, and heroStats adds up
 * the worn pieces.
 */
#include "native/rules/Formulas.h"

#include <cmath>

namespace tarnvale {
namespace {

constexpr int kWhole = 100;
constexpr double kPlantSpeedFactor = 1.1;

Stats grown(const Growth& growth, int level, int maxLevel) {
    Stats stats = growth.first;
    // Level 1 gives `first` and maxLevel gives `last`. Multiplying before dividing keeps the
    // precision: from 100 to 160, level 20 of 40 adds 60 * 19 / 39 = 29.
    for (const Stat stat : kAllStats)
        stats.*stat += (growth.last.*stat - growth.first.*stat) * (level - 1) / (maxLevel - 1);
    return stats;
}

/// Training makes a unit tougher and its blows harder, but leaves its pace and its luck alone.
Stats trained(Stats stats, int percent) {
    // Rounds to the nearest, halves up: 130 at 15 percent gains 19.5, which becomes 20.
    for (const Stat stat : {&Stats::life, &Stats::attack, &Stats::defence})
        stats.*stat += (stats.*stat * percent + kWhole / 2) / kWhole;
    return stats;
}

} // namespace

int heroLevelAt(const HeroRow& hero, Amount exp) {
    // Counts the rows whose total is already reached, so they must be in rising order. With totals
    // 0, 100 and 250, 99 gives level 1 and 100 gives level 2.
    const auto reached = std::ranges::upper_bound(hero.levels, exp, {}, &HeroLevelRow::exp) - hero.levels.begin();
    return std::max(1, int(reached));
}

Stats heroStats(const HeroRow& hero, int level, std::span<const WornPiece> worn) {
    Stats stats = grown(hero.growth, level, kMaxHeroLevel);
    for (const WornPiece& each : worn)
        stats += equipStats(*each.piece, each.level, each.gem);
    return stats;
}

Stats equipStats(const EquipRow& piece, int level, const GemRow* gem) {
    Stats stats = grown(piece.growth, level, kMaxEquipLevel);
    if (gem) {
        for (const Stat stat : kAllStats)
            stats.*stat += (stats.*stat * gem->percent.*stat + kWhole - 1) / kWhole;
    }
    return stats;
}

Stats troopStats(const TroopRow& troop, int strengthen) {
    return trained(troop.stats, troop.percentPerStrengthen * strengthen);
}

Stats generalStats(const GeneralRow& general, int level, int step) {
    // Steps build on the levels' result: 100 raised by 50 and then 20 percent is 180, not 170.
    return trained(trained(general.stats, general.percentPerLevel * (level - 1)), general.percentPerStep * (step - 1));
}

int skillPower(const SkillRow& skill, int level) {
    return skill.power.row(level);
}

int plantSpeedPercent(int speedLevel) {
    // Levels compound and the fraction is cut off: level 10 gives 259.
    return int(kWhole * std::pow(kPlantSpeedFactor, std::clamp(speedLevel, 0, kMaxPlantSpeed)));
}

} // namespace tarnvale
