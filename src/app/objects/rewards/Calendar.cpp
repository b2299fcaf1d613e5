/*
 * Builds the login calendar and pays its cells. layOutCalendar fills a scroll view with a cell for
 * each record, and a tap on a cell goes through getReward to claimCalendarCell, which pays and
 * marks the record. The cell then tells its CalendarHost, here the page, which refreshes its badge
 * at the reward centre. Cells and page keep no claim state of their own: they ask the
 * LoginRewardData records, which must outlive them.
 */
#include "app/objects/rewards/Calendar.h"

#include "app/common/Currencies.h"
#include "app/common/NewbieGuideDetection.h"
#include "app/objects/rewards/Cards.h"

namespace tarnvale {
namespace {

constexpr int kColumns = 6;
constexpr float kCalendarHeight = 700;
/// A touch that moves further up or down scrolls the calendar.
constexpr float kTapSlop = 5;

struct KindLook {
    LoginRewardType type;
    std::string_view icon;
};

constexpr KindLook kKinds[] = {
    {LoginRewardType::Coins, "typeIcon"},       {LoginRewardType::Silver, "typeIcon_0"},
    {LoginRewardType::Exp, "typeIcon_1"},       {LoginRewardType::Item, "typeIcon_2"},
    {LoginRewardType::Provender, "typeIcon_3"},
};

} // namespace

// A cell's duple is the VIP level from which it pays double; below 1 it is never doubled. With a
// number of 100 and a duple of 2, a VIP 3 player gets 200 and a VIP 1 player 100. A record that
// isCan refuses is left unpaid and unmarked.
bool claimCalendarCell(LoginRewardData& cell) {
    if (!cell.isCan())
        return false;
    const int duple = cell.getDuple();
    const Amount n = cell.getNum() * (duple >= 1 && player().getVip() >= duple ? 2 : 1);
    switch (cell.getType()) {
    case LoginRewardType::Coins: addCoins(n); break;
    case LoginRewardType::Silver: addSilver(n); break;
    case LoginRewardType::Exp:
        addExp(n);
        player().upgrade();
        break;
    case LoginRewardType::Item: db().setGemNumAdd(cell.getPropId(), n); break;
    case LoginRewardType::Provender: addProvender(n); break;
    }
    cell.getReward();
    return true;
}

LoginRewardItem::LoginRewardItem(CalendarHost& host, LoginRewardData& record) : host_(host), record_(record) {
    // layOutCalendar's positions assume the lower left anchor. Touches are left unswallowed so
    // that the scroll view can follow the same finger.
    setAnchor({0, 0});
    setSwallowsTouches(false);
}

void LoginRewardItem::onCreate() {
    layout_ = add<Layout>("resources/csb/LoginRewardItemLayer.csb");
    layout_->setName("face");
    // layOutCalendar reads this height to place the cell, so the size has to be taken from the
    // layout first.
    setContentSize(layout_->contentSize());
    layout_->require<Label>("dayText")->setText(std::to_string(record_.getId()));
    layout_->require<Label>("numText")->setText(fmt::format("x{}", record_.getNum()));
    for (const auto& [type, icon] : kKinds)
        layout_->require(icon)->setVisible(record_.getType() == type);
    if (record_.getType() == LoginRewardType::Item)
        layout_->require<Sprite>("typeIcon_2")->setPicture(fmt::format("rew_{}.png", record_.getPropId()));
    layout_->require("alreadyReward")->setVisible(record_.isReward());
    layout_->require("iscan")->setVisible(record_.isCan());
    if (const int duple = record_.getDuple(); duple >= 1 && duple <= 3) {
        const auto mark = layout_->require<Sprite>("vipDouble");
        mark->setVisible(true);
        mark->setPicture(fmt::format("vip_{}_d.png", duple));
    }
    ListenerUtil::addListentrTouchOneByOne(*this,
                                           {.began =
                                                [this](const Touch& touch) {
                                                    startY_ = touch.location.y;
                                                    return true;
                                                },
                                            .ended =
                                                [this](const Touch& touch) {
                                                    // Compares the height of the start and the end
                                                    // alone: a move from 300 to 304 still claims, one to
                                                    // 305 does not.
                                                    if (std::abs(touch.location.y - startY_) < kTapSlop)
                                                        getReward();
                                                }},
                                           false);
}

void LoginRewardItem::getReward() {
    if (!claimCalendarCell(record_))
        return;
    // Comes after the claim, because the host asks again which cells can still be claimed.
    host_.getRewards();
    const auto tick = layout_->require("alreadyReward");
    tick->setVisible(true);
    const auto mark = tick->require("tickSprite");
    mark->setScale(2);
    mark->run(act::scaleTo(0.5s, 1));
    celebrate();
    layout_->require("iscan")->setVisible(false);
    NewbieGuideDetection(*this, GuideType::RewardCentre);
}

std::vector<Handle<LoginRewardItem>> layOutCalendar(ScrollView& view, float height, CalendarHost& host,
                                                    const std::vector<LoginRewardData*>& records) {
    view.inner().removeAllChildren();
    view.setInnerSize({view.contentSize().width, height});
    const float width = view.contentSize().width / kColumns;
    std::vector<Handle<LoginRewardItem>> cells;
    for (std::size_t index = 0; index < records.size(); ++index) {
        const auto cell = view.inner().addChild(create<LoginRewardItem>(host, *records[index]));
        const int row = int(index) / kColumns;
        // kColumns also divides the height into row slots. In content 700 high, index 8 falls in
        // row 1, column 2: its top edge is at 700 * 5 / 6, about 583, and its x is two column
        // widths plus 4. The cell's own height is taken off because the position is that of its
        // lower corner.
        cell->setPosition({width * float(index % kColumns) + 4,
                           height * float(kColumns - row) / kColumns - cell->contentSize().height});
        cells.push_back(cell);
    }
    view.jumpTo(0);
    return cells;
}

LoginRewardNode::LoginRewardNode(RewardCentre& centre, int page) : RewardPage(centre, page) {}

void LoginRewardNode::onCreate() {
    const auto layout = add<Layout>("resources/csb/LoginRewardNode.csb");
    const auto view = layout->require<ScrollView>("bg/rewardContent");
    cells_ = layOutCalendar(*view, kCalendarHeight, *this, db().getLoginRewardList());
    // front() needs a cell, so an empty list offers the guide nothing.
    if (!cells_.empty())
        offerToGuide("getReward", cells_.front());
    const bool claimable = std::ranges::any_of(cells_, [](const auto& cell) { return cell->isCan(); });
    if (claimable)
        centre_.sowInter(page_, true);
    ListenerUtil::addListentrTouchOneByOne(
        *layout->require("bg"), {.began = claimTouch, .ended = [](const Touch&) { playSound(KSOUND::BUTTONNORMAL); }});
    NewbieGuideDetection(*this, claimable ? GuideType::LoginCalendar : GuideType::RewardCentre);
}

void LoginRewardNode::getRewards() {
    // Asks the cells again, since the badge must stay on while another one is claimable.
    centre_.sowInter(page_, std::ranges::any_of(cells_, [](const auto& cell) { return cell->isCan(); }));
    centre_.granted();
    centre_.guidText();
}

} // namespace tarnvale
