/*
 * Works out what a duel stage holds from its number alone: bossCount sorts stages into bands,
 * stageAmount prices them by band, and portraitIndex picks the number that bossPortrait turns into
 * a picture.
 */
#include "app/layers/battle/DuelRules.h"

#include <array>
#include <cmath>

namespace tarnvale::duel {

namespace {

constexpr std::array<std::string_view, 30> kBosses{
    "GW055", "GW052", "GW026", "GW027", "GW054", "GW028", "GW029", "GW030", "GW031", "GW032",
    "GW033", "GW051", "GW034", "GW035", "GW036", "GW037", "GW038", "GW039", "GW040", "GW053",
    "GW041", "GW042", "GW043", "GW044", "GW045", "GW046", "GW047", "GW048", "GW049", "GW050"};

constexpr int kSingleStages = 30;
constexpr int kPairStages = 7;

} // namespace

int bossCount(int stage) {
    const int beyond = stage - kSingleStages;
    if (beyond >= 1 && beyond <= kPairStages)
        return 2;
    if (beyond > kPairStages && beyond <= 2 * kPairStages)
        return 3;
    return 1;
}

// The exponent is zero at the first stage of each band, so stages 1, 31 and 38 give 600, 30000 and
// 90000; stage 33 gives 30000 * 1.5^2 = 67500.
double stageAmount(int stage) {
    switch (bossCount(stage)) {
    case 2: return 30000 * std::pow(1.5, stage - 31);
    case 3: return 90000 * std::pow(1.8, stage - 38);
    default: return 600 * std::pow(1.2, stage - 1);
    }
}

int portraitIndex(int stage, engine::Random& random) {
    if (stage >= 1 && stage <= kSingleStages)
        return stage;
    // Stage 33 draws 5 or 6.
    if (stage >= 31 && stage <= 37)
        return random.between(2 * (stage - 31) + 1, 2 * (stage - 30));
    if (stage >= 38 && stage <= kLastStage)
        return random.between(3 * (stage - 38) + 1, 3 * (stage - 37));
    return 1;
}

std::string_view bossPortrait(int index) {
    // An index outside 1 to 30 throws, since 0 wraps to a huge position.
    return kBosses.at(std::size_t(index - 1));
}

} // namespace tarnvale::duel
