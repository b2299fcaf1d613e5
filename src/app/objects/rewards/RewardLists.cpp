/*
 * Holds the tables of one-time rewards, decides from the save how each reward stands, pays it and
 * builds the rows that show it. A press on a row's button runs its claim, which checks the state
 * again, pays and then stores the flag. The centre is then told, so that pages can redraw from the
 * save. Rows keep references into the tables, which are static and not changed after they are
 * built.
 */
#include "app/objects/rewards/RewardLists.h"

#include "app/common/Currencies.h"
#include "app/configs/Milestones.h"
#include "app/objects/rewards/Cards.h"

namespace tarnvale {
namespace {

// The key is built from the price, so changing a milestone's price also detaches it from claims
// already saved. A price of 10 gives the prefix followed by 10Flag.
std::string milestoneKey(const EverytimeRewardRow& row) {
    return fmt::format("{}{}Flag", EVERYTIMEPAY, row.price);
}

std::string levelKey(const LevelRewardRow& row) {
    return fmt::format("{}{}", LEVELREWARD, row.level);
}

std::string chapterKey(const ChaptersRewardRow& row) {
    return fmt::format("{}{}", CHANTERSREWARD, row.chapters);
}

// Claimed is tested first, so a reward that was taken stays Claimed whatever the progress value
// says later.
ClaimState stateOf(bool reached, bool claimed) {
    return claimed ? ClaimState::Claimed : reached ? ClaimState::Claimable : ClaimState::Locked;
}

// Returns false for an empty table. The state function is passed in, so the badge follows the same
// rule as the buttons.
template <class Row>
bool anyClaimableIn(const std::vector<Row>& rows, ClaimState (*state)(const Row&)) {
    return std::ranges::any_of(rows, [state](const Row& row) { return state(row) == ClaimState::Claimable; });
}

} // namespace

const std::vector<EverytimeRewardRow>& EverytimeReward() {
    // Built on the first call and kept for the rest of the run, so references to rows stay valid.
    // The thresholds come from the shared milestone constants, while the names spell their amounts
    // out; the two have to be changed together.
    static const std::vector<EverytimeRewardRow> rows{
        {"chongzhi10",
         kRechargeMilestones[0],
         "充值10元",
         {{PrizeKind::General, 1, "GW055"}, {PrizeKind::Ticket, 5}, {PrizeKind::Coins, 30000}}},
        {"chongzhi30",
         kRechargeMilestones[1],
         "充值30元",
         {{PrizeKind::General, 1, "GW026"}, {PrizeKind::Coins, 80000}, {PrizeKind::AdvancedTicket, 2}}},
        {"chongzhi98",
         kRechargeMilestones[2],
         "充值98元",
         {{PrizeKind::General, 1, "GW032"},
          {PrizeKind::Coins, 120000},
          {PrizeKind::General, 1, "GW055"},
          {PrizeKind::Equipment, 1, "ZB008"}}},
        {"chongzhi480",
         kRechargeMilestones[3],
         "充值480元",
         {{PrizeKind::General, 5, "GW031"},
          {PrizeKind::Gem, 1, "BS10001"},
          {PrizeKind::General, 5, "GW030"},
          {PrizeKind::Equipment, 1, "ZB007"}}},
    };
    return rows;
}

const std::vector<LevelRewardRow>& LevelReward() {
    static const std::vector<LevelRewardRow> rows = [] {
        // Paired with the level milestones by index: the fourth milestone pays 38 silver. There
        // must be an amount for each milestone, since the loop runs over the milestones.
        constexpr Amount kSilver[] = {10, 20, 30, 38, 45, 60, 75, 90};
        constexpr Amount kTickets = 2;
        std::vector<LevelRewardRow> made;
        for (std::size_t index = 0; index < kLevelMilestones.size(); ++index) {
            const int level = kLevelMilestones[index];
            made.push_back(
                {fmt::format("jibie{}", level), level, kSilver[index], kTickets, fmt::format("{}级奖励", level)});
        }
        return made;
    }();
    return rows;
}

const std::vector<ChaptersRewardRow>& ChaptersReward() {
    static const std::vector<ChaptersRewardRow> rows{
        {1, "zhangjie1", kChapterMilestones[0], 50, "zhangjietext1", "第一章通关奖励"},
        {2, "zhangjie2", kChapterMilestones[1], 200, "zhangjietext2", "第一章通关奖励"},
        {3, "zhangjie3", kChapterMilestones[2], 100, "zhangjietext3", "第一章通关奖励"},
    };
    return rows;
}

// This flag runs the other way from those of the levels and chapters: true, also the default when
// nothing is saved, means not yet claimed, and false means claimed. With 30 paid and a price of 30
// the milestone is reached.
ClaimState milestoneState(const EverytimeRewardRow& row) {
    return stateOf(prefs().getInteger(EVERYTIMEPAYCOUNT) >= row.price, !prefs().getBool(milestoneKey(row), true));
}

ClaimState levelRewardState(const LevelRewardRow& row) {
    return stateOf(row.level <= player().getLevel(), prefs().getBool(levelKey(row)));
}

// The chapter counts as passed once its level is complete at difficulty 1; other difficulties are
// not asked about.
ClaimState chapterRewardState(const ChaptersRewardRow& row) {
    return stateOf(db().level(row.levels).isComplete(1), prefs().getBool(chapterKey(row)));
}

bool claimMilestone(const EverytimeRewardRow& row) {
    if (milestoneState(row) != ClaimState::Claimable)
        return false;
    grant(row.prizes);
    // False marks the milestone as claimed, as milestoneState reads it.
    prefs().setBool(milestoneKey(row), false);
    return true;
}

// Pays both parts of the reward, silver and raffle tickets, under a single flag, so they are
// claimed together or not at all.
bool claimLevelReward(const LevelRewardRow& row) {
    if (levelRewardState(row) != ClaimState::Claimable)
        return false;
    addSilver(row.silver);
    addRaffleTicket(row.ticket);
    prefs().setBool(levelKey(row), true);
    return true;
}

bool claimChapterReward(const ChaptersRewardRow& row) {
    if (chapterRewardState(row) != ClaimState::Claimable)
        return false;
    addSilver(row.silver);
    prefs().setBool(chapterKey(row), true);
    return true;
}

// The layout name is kept as a view until onCreate, so it must refer to text that lives that long,
// such as a literal.
RewardRow::RewardRow(RewardCentre& centre, int page, Size size, std::string_view layoutFile)
    : centre_(centre), page_(page), layoutFile_(layoutFile) {
    setContentSize(size);
    setAnchor({0.5f, 0.5f});
}

void RewardRow::onCreate() {
    const auto layout = addCentredLayout(*this, layoutFile_);
    dress(*layout);
    button_ = layout->require<Button>("lingqu");
    // Needs the button found just above, because it sets the button's state.
    isShowInter();
    // Fireworks appear only if the claim paid. The centre is told in either case, so a press that
    // paid nothing still brings the display back in line with the save.
    button_->onClick([this] {
        if (claim())
            celebrate();
        centre_.granted();
    });
}

// The badge is worked out from the whole table and not from this row alone, so the rows of a page
// agree and the order in which they update does not matter.
void RewardRow::isShowInter() {
    centre_.sowInter(page_, anyClaimable());
    showClaimState(*button_, state());
}

bool EverytimeItemNode::anyClaimable() const {
    return anyClaimableIn(EverytimeReward(), milestoneState);
}

void EverytimeItemNode::dress(Layout& layout) {
    layout.require<Sprite>("chongzhi")->setPicture(fmt::format("{}.png", row_.image));
    // Up to three prizes stand in one row, 108 apart; more go in two columns, 140 apart. A card
    // with four prizes therefore shows two rows of two.
    const bool oneRow = row_.prizes.size() <= 3;
    showPrizes(*layout.require("prizes"), row_.prizes, oneRow ? 108 : 140, oneRow ? 3 : 2);
}

bool LevelRewardItemNode::anyClaimable() const {
    return anyClaimableIn(LevelReward(), levelRewardState);
}

void LevelRewardItemNode::dress(Layout& layout) {
    layout.require<Sprite>("jibie_text")->setPicture(fmt::format("{}.png", row_.image));
    // The amount is a picture chosen by its number, so 38 silver needs num38.png. A new amount in
    // the table needs a picture of that name.
    layout.require<Sprite>("yuanbao/num")->setPicture(fmt::format("num{}.png", row_.silver));
}

bool ChaptersRewardItemNode::anyClaimable() const {
    return anyClaimableIn(ChaptersReward(), chapterRewardState);
}

void ChaptersRewardItemNode::dress(Layout& layout) {
    layout.require<Sprite>("zhangjienum")->setPicture(fmt::format("{}.png", row_.image));
    layout.require<Sprite>("zhangjietext")->setPicture(fmt::format("{}.png", row_.text));
    layout.require<Sprite>("yuanbao/num")->setPicture(fmt::format("num{}.png", row_.silver));
}

// The arrows are hidden only when there are exactly two cards; with the four milestones of the
// table they show.
void EverytimeNode::onBuilt(Layout& layout) {
    const bool two = EverytimeReward().size() == 2;
    layout.require("bg/arrow_left")->setVisible(!two);
    layout.require("bg/arrow_right")->setVisible(!two);
}

} // namespace tarnvale
