// How levels, tiers, steps and gems become the figures of a battle. None of this needs a save.
#pragma once

#include "native/rules/FighterRows.h"
#include "native/rules/Limits.h"

#include <span>

namespace tarnvale {

/// A piece of equipment as the hero wears it.
struct WornPiece {
    const EquipRow* piece = nullptr;
    int level = 1;
    const GemRow* gem = nullptr;
};

/// The level that a total of experience is good for.
int heroLevelAt(const HeroRow& hero, Amount exp);
Stats heroStats(const HeroRow& hero, int level, std::span<const WornPiece> worn = {});
/// A gem's share is rounded up, so that even the humblest gem on the humblest piece adds something.
Stats equipStats(const EquipRow& piece, int level, const GemRow* gem = nullptr);
/// The tier is the row's own.
Stats troopStats(const TroopRow& troop, int strengthen);
Stats generalStats(const GeneralRow& general, int level, int step);
int skillPower(const SkillRow& skill, int level);

/// How fast the garden grows at a speed level, in percent: a tenth faster with each level.
int plantSpeedPercent(int speedLevel);

} // namespace tarnvale
