/*
 * Shows one troop in detail, with its gains, handbook text and level, and lets the player
 * strengthen, buy, mutate or place it. Unlike the list row, it asks before it charges for
 * strengthening or buying, so those actions finish in a callback that may run much later. Each
 * callback checks the panel and the troop again, pays, changes the record and then redraws through
 * refresh. A cover the size of the screen handles the drag of the icon and the tap that closes the
 * panel.
 */
#include "app/objects/hero/CorpsObjectInfo.h"

#include "app/common/CommonUtil.h"
#include "app/common/Currencies.h"
#include "app/configs/GameTables.h"
#include "app/objects/hero/CorpsObjectA.h"
#include "native/db/DPriceData.h"

namespace tarnvale {
namespace {

constexpr int kCancellingMoves = 14;
constexpr Color kSpentTint{80, 80, 80};

// Takes hundredths of a percent and drops needless zeros: 300 gives "3%", 250 gives "2.5%" and 205
// gives "2.05%".
std::string percentOf(int hundredths) {
    return hundredths % 100 == 0 ? fmt::format("{}%", hundredths / 100) : fmt::format("{:g}%", hundredths / 100.0);
}

} // namespace

// Only the troop is taken from the row; the row itself is not kept.
CorpsObjectInfo::CorpsObjectInfo(CorpsObjectA& row, CorpsHost& host) : CorpsCard(row.troop(), host) {}

void CorpsObjectInfo::onCreate() {
    layout_ = add<Layout>("resources/csb/CorpsInfoObject.csb");
    setContentSize(layout_->contentSize());
    bg_ = layout_->require<Sprite>("corps_object_bg_3");
    icon_ = layout_->require<Sprite>("corps_info_icon");
    button_ = layout_->require<Button>("corps_object_info_button2");
    upgrade_ = layout_->require<Button>("corps_object_info_button3");
    mutate_ = layout_->require<Button>("corps_info_button");
    frameButton_ = layout_->require<Button>("corps_object_button1");

    onRowButton(*upgrade_, [this] { askToStrengthen(); });
    onRowButton(*mutate_, [this] { startMutation(host(), *this); });
    onRowButton(*button_, [this] {
        playSound(KSOUND::PUT);
        if (!object_->isOpen())
            return askToBuy();
        // If no slot is free, refresh goes along with the offer of a new slot as its follow-up.
        placeByTap([this] { refresh(); });
    });

    // Everywhere on the screen but the icon and the buttons, a tap closes the panel.
    cover_ = add<Node>();
    cover_->setZ(1000);
    cover_->setContentSize(visibleSize());
    attachDrag(
        *cover_, nullptr, [this](Vec2 at) { return !onAButton(at); }, kCancellingMoves,
        [this] { host().removeCorpsInfo(); });

    drawSlotState("UI_buy.png");
    refresh();
}

void CorpsObjectInfo::onEnter() {
    // The cover is a child of the panel but has to start at the screen's corner. The conversion
    // depends on where the panel stands, so it is done on entering.
    cover_->setPosition(fromScreen({0, 0}));
}

bool CorpsObjectInfo::onAButton(Vec2 screen) const {
    // frameButton_ is given no action here but still counts, so a tap on it doesn't close the
    // panel.
    for (const Handle<Button>& button : {button_, upgrade_, mutate_, frameButton_})
        if (button->isShown() && button->hits(screen))
            return true;
    return false;
}

void CorpsObjectInfo::refresh() {
    const SoldierData& troop = *object_;
    const auto show = [this](std::string_view label, auto value) {
        layout_->require<Label>(label)->setText(fmt::format("{}", value));
    };
    show("corps_info_lifetext", troop.getLifeAddition());
    show("corps_info_attacktext", troop.getAttackAddition());
    show("corps_info_defencetext", troop.getDefenceAddition());
    show("corps_info_speedtext", troop.getSpeedAddition());
    show("corps_info_dodgetext", troop.getDodgeAddition());
    show("corps_info_dexteritytext", troop.getAgileAddition());
    show("corps_info_criticaltext", percentOf(troop.getCritAddition()));
    show("corps_info_name_text", troop.getName());
    show("corps_object_info_name", troop.getName());
    const HandbookCell* entry = handbookEntry(tables().handbook, troop.getId());
    // A troop without a handbook entry gets an empty text, so that the layout's own words don't
    // stay.
    show("corps_info_text", entry ? entry->info : "");

    const bool strengthens = troop.isOpen() && troop.getStrengthenNum() < kMaxStrengthen;
    // The panel keeps this button in place and darkens it when the troop can't be strengthened,
    // where the row hides it.
    upgrade_->setAvailable(strengthens);
    upgrade_->setColor(strengthens ? kWhite : kSpentTint);
    show("corps_object_info_level", troop.isOpen() ? fmt::format("lv.{}", troop.getStrengthenNum())
                                                   : fmt::format("激活等级: {}", troop.getOpenLevel()));
    mutate_->setVisible(true);
}

void CorpsObjectInfo::redrawAfterMutation() {
    drawSlotState("UI_buy.png");
    refresh();
}

void CorpsObjectInfo::redraw() {
    // drawSlotState changes the look of an owned troop only when it finds it in a slot. Without
    // this reset, a troop that has left its slot would still look slotted.
    leaveSlot();
    redrawAfterMutation();
}

void CorpsObjectInfo::askToStrengthen() {
    const SoldierData& troop = *object_;
    const Price price = DPriceData::soldierUpgrade(troop.getStrengthenNum(), troop.getLevel());
    const std::string question =
        fmt::format("是否花{}{}升级该佣兵？", price.amount, price.currencyType == Currency::Silver ? "元宝" : "两铜钱");
    // The price is captured, so the amount charged is the one that the question named.
    ask(frame(), question, [this, price, self = Handle<Node>(this)] {
        // The panel may be gone by the time of the answer, so the handle is tested before any
        // member is read. The troop may also have reached the top meanwhile.
        if (!self || !object_->isOpen() || object_->getStrengthenNum() >= kMaxStrengthen)
            return false;
        // What is held now counts, not what was held when the question was put.
        if (!consumption(price, "upgrade " + object_->getId())) {
            host().prompt();
            return false;
        }
        object_->upgrade();
        frame().resTitle->updateValue();
        refresh();
        updateParticle(*icon_);
        host().showText("升级成功");
        return true;
    });
}

void CorpsObjectInfo::askToBuy() {
    const Price price = DPriceData::soldierBuy();
    ask(frame(), fmt::format("是否花{}{}购物该佣兵？", price.amount, currencyWord(price.currencyType)),
        [this, price, self = Handle<Node>(this)] {
            // Tests the handle first, then ownership again, so that a troop bought while the
            // question stood open isn't paid for twice.
            if (!self || object_->isOpen())
                return false;
            if (!consumption(price, "buy " + object_->getId())) {
                host().prompt();
                return false;
            }
            object_->setOpen(true);
            // The button needs no new handler: it looks at isOpen on each press, and from now on
            // places the troop.
            button_->setPictures("UI_intobattle.png", "UI_intobattle.png");
            button_->setAvailable(true);
            frame().resTitle->updateValue();
            refresh();
            return true;
        });
}

} // namespace tarnvale
