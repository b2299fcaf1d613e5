/*
 * Maps the class names of the reward pages to what is needed to build each page and to load its
 * pictures ahead. Creation and prefetching look the name up in the same table, so a page added
 * there is known to both. The rest is shared by the pages: how a claim button looks in each state,
 * and the fireworks after a claim.
 */
#include "app/objects/rewards/RewardCentre.h"

#include "app/common/YanhuaLayer.h"
#include "app/objects/rewards/Calendar.h"
#include "app/objects/rewards/Offers.h"
#include "app/objects/rewards/Prizes.h"
#include "app/objects/rewards/RewardLists.h"

#include <array>

namespace tarnvale {
namespace {

// Gives the page types one function signature, so that the table can hold a plain pointer for
// each.
template <class Page>
std::unique_ptr<RewardPage> makePage(RewardCentre& centre, int page) {
    return create<Page>(centre, page);
}

struct PageModule {
    std::string_view className;
    std::unique_ptr<RewardPage> (*make)(RewardCentre&, int);
    /// What the page builds: its own layout, and those of its rows and cells.
    std::array<std::string_view, 3> layouts;
    /// The prizes that it shows, whose pictures are not in the sheets that its layouts name.
    std::span<const Prize> prizes = {};
    /// Asks for the pictures of prizes that come from a table rather than a fixed list.
    void (*prefetchTablePrizes)() = nullptr;
};

// The milestone rows are vectors built at run time on first use, so the constexpr table cannot
// hold a span of them and holds this function instead.
void prefetchMilestonePrizes() {
    for (const EverytimeRewardRow& row : EverytimeReward())
        prefetchPrizes(row.prizes);
}

// The names are matched exactly, spelling included, so an entry must agree with the name that the
// caller passes. Layout slots left out become empty views, which prefetching skips.
constexpr PageModule kPages[] = {
    {"app.objects.LoginRewardNode",
     makePage<LoginRewardNode>,
     {"resources/csb/LoginRewardNode.csb", "resources/csb/LoginRewardItemLayer.csb"}},
    {"app.objects.FirstPayNode",
     makePage<FirstPayNode>,
     {"resources/csb/FirstPayNode.csb", kPrizeLayout},
     kFirstPayPrizes},
    {"app.objects.BigLuckyNode",
     makePage<BigLuckyNode>,
     {"resources/csb/BigLuckyNode.csb", kPrizeLayout},
     kBigLuckyBagPrizes},
    {"app.objects.SmallLuckyNode",
     makePage<SmallLuckyNode>,
     {"resources/csb/SmallLuckyNode.csb", kPrizeLayout},
     kSmallLuckyBagPrizes},
    {"app.objects.DaySurpriseNode",
     makePage<DaySurpriseNode>,
     {"resources/csb/DaySurpriseNode.csb", kPrizeLayout},
     kDailySurprisePrizes},
    {"app.objects.EverytimeNode",
     makePage<EverytimeNode>,
     {"resources/csb/EverytimeNode.csb", "resources/csb/EverytimeItemNode.csb", kPrizeLayout},
     {},
     prefetchMilestonePrizes},
    {"app.objects.LevelRewaredNode",
     makePage<LevelRewaredNode>,
     {"resources/csb/LevelRewaredNode.csb", "resources/csb/LevelRewaredItemNode.csb", kPrizeLayout}},
    {"app.objects.ChaptersRewardNode",
     makePage<ChaptersRewardNode>,
     {"resources/csb/ChaptersRewardNode.csb", "resources/csb/ChaptersRewardItemNode.csb", kPrizeLayout}},
};

// The result points into the static table and stays valid; null means that no entry has the name.
const PageModule* moduleOf(std::string_view className) {
    const auto* module = std::ranges::find(kPages, className, &PageModule::className);
    return module == std::end(kPages) ? nullptr : module;
}

} // namespace

std::unique_ptr<RewardPage> createRewardPage(std::string_view className, RewardCentre& centre, int page) {
    const PageModule* module = moduleOf(className);
    return module ? module->make(centre, page) : nullptr;
}

// An unknown name is ignored. Prizes from a fixed list and prizes from a table are asked for
// separately; a page may have either or neither, as the level page does.
void prefetchRewardPage(std::string_view className) {
    const PageModule* module = moduleOf(className);
    if (!module)
        return;
    for (const std::string_view layout : module->layouts)
        if (!layout.empty())
            Layout::prefetch(layout);
    prefetchPrizes(module->prizes);
    if (module->prefetchTablePrizes)
        module->prefetchTablePrizes();
}

// Each call sets all four properties, so a button can go from one state to another without traces
// of the last. Locked is disabled but bright, with the grey tint; Claimed is disabled and not
// bright, with no tint.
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
