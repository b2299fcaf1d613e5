/*
 * Lays out the login calendar and keeps handles to its cells, from which the state of the claim
 * button is worked out. Claims made through the button and the `getRewards` callback both end by
 * setting that button. The hub is looked up among the ancestors and may be absent.
 */
#include "app/layers/rewards/LoginRewardLayer.h"

#include "app/common/Hub.h"
#include "app/common/NewbieGuideDetection.h"

namespace tarnvale {
namespace {

constexpr int kLayoutTag = 110;
constexpr float kCalendarHeight = 850;

bool anyClaimable(const std::vector<Handle<LoginRewardItem>>& cells) {
    // An empty handle counts as a day that cannot be claimed, and so does an empty list.
    return std::ranges::any_of(cells, [](const auto& cell) { return cell && cell->isCan(); });
}

} // namespace

void LoginRewardLayer::onCreate() {
    const auto layout = loadLayout("resources/csb/LoginRewardLayer.csb");
    layout->setTag(kLayoutTag);
    const auto background = layout->require("background");
    cells_ = layOutCalendar(*background->require<ScrollView>("rewardContent"), kCalendarHeight, *this,
                            db().getLoginRewardList());
    shieldTouches();

    claimAll_ = background->require<Button>("getReward");
    offerToGuide("getReward", claimAll_);
    // The cells have to be laid out by now, as the button is available just when one of them can
    // be claimed.
    showClaimAll();
    claimAll_->onClick([this] { claimAll(); });
    onTap(background->require("closeSprite"), kButtonPress, [this] {
        // The hub has to be found before the layer is removed, since afterwards the layer has no
        // ancestors to search.
        if (const auto hub = ancestor<Hub>())
            hub->refresh();
        removeFromParent();
        playSound(KSOUND::BUTTONNORMAL);
    });
    // With a day to claim the guide points at the calendar, otherwise it goes on to the reward
    // centre, as it does after `claimAll`.
    NewbieGuideDetection(*this, anyClaimable(cells_) ? GuideType::LoginCalendar : GuideType::RewardCentre);
}

void LoginRewardLayer::claimAll() {
    for (const auto& cell : cells_)
        cell->getReward();
    claimAll_->setAvailable(false);
    if (const auto hub = ancestor<Hub>())
        hub->updateValue();
    NewbieGuideDetection(*this, GuideType::RewardCentre);
    playSound(KSOUND::BUTTONNORMAL);
}

void LoginRewardLayer::getRewards() {
    showClaimAll();
}

void LoginRewardLayer::showClaimAll() {
    claimAll_->setAvailable(anyClaimable(cells_));
}

} // namespace tarnvale
