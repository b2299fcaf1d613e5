/*
 * Shows which days of a login run are still missing and hands out a general when none is. The
 * picture grows into view, and fireworks follow when it has reached full size. `giveRunBonus`
 * keeps a flag in the preferences, so opening the popup again does not repeat the gift.
 */
#include "app/layers/rewards/ContinuousLogLayer.h"

#include "app/common/Currencies.h"
#include "app/common/Hub.h"
#include "app/common/YanhuaLayer.h"
#include "app/objects/rewards/Cards.h"
#include "engine/ui/Panel.h"

namespace tarnvale {
namespace {

constexpr int kLayoutZ = 50;
constexpr std::string_view kBonusGivenKey = "ContinuousLogData";

} // namespace

bool giveRunBonus() {
    const std::vector<ContLoginData*> days = db().getContLoginList();
    const bool whole = std::ranges::all_of(days, &ContLoginData::isOpen);
    // If the general is not found, this leaves before the flag is set, so a later call can still
    // give the bonus.
    if (!whole || prefs().getBool(kBonusGivenKey) || !db().getGreatSoldier(ContinuousLogLayer::kBonusGeneral))
        return false;
    // A general who is owned already, or placed in a queue, stays where he is and gains a card.
    openGreatSoldier(ContinuousLogLayer::kBonusGeneral);
    prefs().setBool(kBonusGivenKey, true);
    return true;
}

void ContinuousLogLayer::onCreate() {
    add<Panel>(visibleSize())->setFill(Color{0, 0, 0, 180});
    const auto layout = loadLayout("resources/csb/ContinuousLogLayer.csb");
    layout->setZ(kLayoutZ);
    const auto picture = layout->require("continuous_bg");
    shieldTouches();

    picture->setScale(0.1f);
    picture->run(act::sequence({act::scaleTo(0.5s, 1), act::call([this] { Effect(); })}));
    int day = 0;
    // The first record belongs to day_1. The node is a cover, shown while the day is not open, and
    // the layout needs one for each record.
    for (const ContLoginData* record : db().getContLoginList())
        picture->require(fmt::format("day_{}", ++day))->setVisible(!record->isOpen());
    giveRunBonus();

    closesPopup(*picture->require<Button>("Button"), *this);
}

void ContinuousLogLayer::Effect() {
    // The fireworks belong to the scene, not to this layer, so closing the popup does not take
    // them along.
    runningScene().add<YanhuaLayer>();
}

} // namespace tarnvale
