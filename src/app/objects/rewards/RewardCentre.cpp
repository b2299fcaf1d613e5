#include "app/objects/rewards/RewardCentre.h"

#include "app/common/Hub.h"
#include "app/common/ResTitleLayer.h"
#include "app/common/YanhuaLayer.h"
#include "app/objects/rewards/Calendar.h"
#include "app/objects/rewards/Offers.h"
#include "app/objects/rewards/RewardLists.h"

namespace tarnvale {
namespace {

template <class Page>
std::unique_ptr<RewardPage> makePage(RewardCentre& centre, int page) {
    return create<Page>(centre, page);
}

struct PageModule {
    std::string_view className;
    std::unique_ptr<RewardPage> (*make)(RewardCentre&, int);
};

constexpr PageModule kPages[] = {
    {"app.objects.LoginRewardNode", makePage<LoginRewardNode>},
    {"app.objects.FirstPayNode", makePage<FirstPayNode>},
    {"app.objects.BigLuckyNode", makePage<BigLuckyNode>},
    {"app.objects.SmallLuckyNode", makePage<SmallLuckyNode>},
    {"app.objects.DaySurpriseNode", makePage<DaySurpriseNode>},
    {"app.objects.EverytimeNode", makePage<EverytimeNode>},
    {"app.objects.LevelRewaredNode", makePage<LevelRewaredNode>},
    {"app.objects.ChaptersRewardNode", makePage<ChaptersRewardNode>},
};

} // namespace

void refreshHubBar(RewardCentre& centre) {
    if (const auto hub = dynamic_cast<Hub*>(&centre.host()); hub && hub->resTitle)
        hub->resTitle->updateValue();
}

std::unique_ptr<RewardPage> createRewardPage(std::string_view className, RewardCentre& centre, int page) {
    const auto* module = std::ranges::find(kPages, className, &PageModule::className);
    return module == std::end(kPages) ? nullptr : module->make(centre, page);
}

void showClaimState(Button& button, ClaimState state) {
    button.setEnabled(state == ClaimState::Claimable);
    button.setBright(state != ClaimState::Claimed);
    button.setZoomsWhenPressed(state == ClaimState::Claimable);
    button.setColor(state == ClaimState::Locked ? kDisabledTint : kWhite);
}

void celebrate() {
    runningScene().add<YanhuaLayer>();
}

} // namespace tarnvale
