/*
 * Works out from the save and the preferences which hub buttons get a red dot. Each button is
 * paired in a table with a test that takes no arguments, and showRedDots runs every test and sets
 * the dot to its answer. Nothing is remembered between calls, so the dots follow a change in the
 * save only when it is called again.
 */
#include "app/layers/hub/RedDots.h"

#include "app/common/EquipPrices.h"
#include "app/common/Ui.h"
#include "app/configs/Milestones.h"
#include "native/db/DPriceData.h"

namespace tarnvale {
namespace {

constexpr int kFirstDifficulty = 1;
// Gems below this level, in greater numbers than this, are worth composing.
constexpr int kFineGemLevel = 4;
constexpr Amount kFewGems = 3;

bool isShowRewaredAll() {
    return pendingRewards() > 0;
}

bool canStrengthen(const std::string& equipId) {
    const EquipData& piece = db().getEquip(equipId);
    return piece.getLevel() < kMaxEquipLevel && player().canAfford(equipStrengthenPrice(piece, player().getLevel()));
}

bool isEquipShow() {
    return std::ranges::any_of(player().getEquipsList(), canStrengthen);
}

bool taskFlicker() {
    return std::ranges::any_of(db().getDayTaskList(), &DayTaskData::isClaimable);
}

// The list puts the claimable ones first.
bool trophyFlicker() {
    const std::vector<CupTaskData*> trophies = db().getCupTaskList();
    return !trophies.empty() && trophies.front()->isClaimable();
}

bool isDrawFree() {
    // With nothing stored yet the draw counts as free, so a new player sees this dot.
    return prefs().getBool(kFreeDrawKey, true);
}

bool isPlantMature() {
    return std::ranges::any_of(db().getPlantsList(),
                               [](const PlantData* plant) { return plant->getState() == PlantState::Ripe; });
}

bool isShowGem() {
    return std::ranges::any_of(db().getGemList(), [](const GemData* gem) {
        // Both limits are strict: four gems of level 3 light the dot, three of them or any number
        // of level 4 do not.
        return gem->getLevel() < kFineGemLevel && gem->getNum() > kFewGems;
    });
}

struct Dot {
    std::string_view button;
    bool (*isLit)();
};

constexpr Dot kDots[] = {
    {"rewardbig", isShowRewaredAll}, {"equipbig", isEquipShow},
    {"taskSprite", taskFlicker},     {"achievementSprite", trophyFlicker},
    {"treasureSprite", isDrawFree},  {"plantsSprite", isPlantMature},
    {"gemSprite", isShowGem},
};

} // namespace

int pendingRewards() {
    int count = int(std::ranges::count_if(db().getLoginRewardList(), &LoginRewardData::isCan));
    count += prefs().getInteger(FIRSTPAYNODEFLAG) == int(FirstPayReward::Ready);
    // These flags count while true, and a missing one reads as true; the level and chapter flags
    // below count while false.
    for (const int yuan : kRechargeMilestones)
        count += prefs().getInteger(EVERYTIMEPAYCOUNT) >= yuan &&
                 prefs().getBool(fmt::format("{}{}Flag", EVERYTIMEPAY, yuan), true);
    for (const int level : kLevelMilestones)
        count += player().getLevel() >= level && !prefs().getBool(fmt::format("{}{}", LEVELREWARD, level));
    for (int chapter = 1; const int lastLevel : kChapterMilestones) {
        // Read in a statement of its own so that the chapter number moves on even when the level
        // is not complete; inside the condition below it could be skipped, and the later keys
        // would slip.
        const bool claimed = prefs().getBool(fmt::format("{}{}", CHANTERSREWARD, chapter++));
        count += db().level(lastLevel).isComplete(kFirstDifficulty) && !claimed;
    }
    return count;
}

void showRedDots(const Node& layout) {
    for (const auto& [button, isLit] : kDots)
        layout.require(button)->require("interjection")->setVisible(isLit());
    // Copies the dot that the loop has just set, so it has to come after it.
    layout.require("rewardbig/Particle_1")->setVisible(layout.require("rewardbig/interjection")->isVisible());
}

} // namespace tarnvale
