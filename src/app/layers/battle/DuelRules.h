#pragma once

#include "engine/system/Random.h"

#include <string_view>

namespace tarnvale::duel {

inline constexpr int kLastStage = 44;

/// How many bosses stand in `stage`: one up to stage 30, two in stages 31 to 37 and three in stages 38 to 44.
int bossCount(int stage);
/// The coins that `stage` is worth, not yet taken to whole coins.
double stageAmount(int stage);
/// Which of the intro's bosses stands for `stage`, from 1: each stage of one boss has its own, and the stages of two
/// or three draw one of as many of their own.
int portraitIndex(int stage, engine::Random& random);
/// The picture of the boss at `index`, from 1 to 30.
std::string_view bossPortrait(int index);

} // namespace tarnvale::duel
