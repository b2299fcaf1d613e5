#include "app/layers/modes/TreasureDrawPage.h"

#include "app/common/Currencies.h"
#include "app/common/Dialog.h"
#include "app/common/NewbieGuideDetection.h"
#include "app/common/Shortage.h"
#include "app/configs/GameTables.h"
#include "app/layers/modes/TreasureResultLayer.h"

namespace tarnvale {
namespace {

constexpr int kAmbientLastFrame = 46;
constexpr Seconds kGuideDelay = 0.1s;
constexpr std::int64_t kTicketsForTen = 10;

} // namespace

TreasureDrawPage::TreasureDrawPage(const TreasureRules& rules, const Table<RaffleRow>& pool, const Look& look)
    : draw_(rules, pool), look_(look) {}

void TreasureDrawPage::onCreate() {
    layout_ = loadLayout(look_.layoutFile);
    layout_->play(0, kAmbientLastFrame, Layout::Repeat::Loop);
}

void TreasureDrawPage::onEnter() {
    oneRaffle_ = layout_->require<Sprite>("oneRaffle");
    firstRaffle_ = layout_->require("firstRaffle");
    tenRaffle_ = layout_->require<Sprite>("tenRaffle");
    raffleNum_ = layout_->require<Label>("raffleNum");
    raffleLight_ = layout_->require("RaffleLight");
    updateValue();
    onTap(oneRaffle_, look_.buttonPress, [this] { oneRaffle(); });
    onTap(tenRaffle_, look_.buttonPress, [this] { tenRaffle(); });
    onTap(firstRaffle_, kButtonPress, [this] {
        if (firstRaffle_->isVisible())
            firstRaffle();
    });
    shieldTouches();
}

void TreasureDrawPage::updateValue() {
    if (const auto frame = ancestor<TitleBgLayer>(); frame && frame->resTitle)
        frame->resTitle->updateValue();
    const std::int64_t tickets = prefs().getInteger(draw_.rules().ticketKey);
    raffleNum_->setText("X" + std::to_string(tickets));
    oneRaffle_->setPicture(tickets > 0 ? look_.withTicket : look_.without);
    // Ten tickets or more pay for the whole ten-draw; with fewer, silver makes up the rest, and the question says how
    // much.
    tenRaffle_->setPicture(tickets >= kTicketsForTen ? look_.tenWithTickets : look_.tenWithout);
    showFreeDraw(tickets > 0, hasFreeDraw(draw_.rules(), player().getVip()));
}

void TreasureDrawPage::oneRaffle() {
    payAndDraw(singleCharge(draw_.rules(), prefs().getInteger(draw_.rules().ticketKey)), false);
}

void TreasureDrawPage::tenRaffle() {
    payAndDraw(tenCharge(draw_.rules(), prefs().getInteger(draw_.rules().ticketKey)), true);
}

void TreasureDrawPage::firstRaffle() {
    hideOnFreeDraw();
    showResultLayer(draw_.free());
}

void TreasureDrawPage::payAndDraw(const DrawCharge& charge, bool ten) {
    const Amount held = player().getSilver();
    if (charge.silver > held)
        return shortage(charge.silver - held);

    const auto draw = [this, charge, ten] {
        // The balance may have fallen while the question was open.
        if (charge.silver > 0 && !spend({Currency::Silver, charge.silver}))
            return shortage(charge.silver - player().getSilver());
        prefs().setInteger(draw_.rules().ticketKey, charge.ticketsLeft);
        prefs().addInteger(draw_.rules().spentKey, charge.counted);
        showResultLayer(draw_.startRaffle(ten ? 10 : 1));
    };
    if (charge.question.empty())
        draw();
    else
        ask(frame(), charge.question, draw);
}

void TreasureDrawPage::shortage(Amount shortfall) {
    handleShortage(frame(), {.currency = Currency::Silver, .amount = shortfall});
}

void TreasureDrawPage::showResultLayer(const Batch& batch) {
    std::vector<RaffleRow> rows = draw_.rows(batch);
    runningScene().addChild(create<TreasureResultLayer>(rows, look_.opensGuide ? Handle<LayerObj>(this) : nullptr),
                            Dialog::kZ);
    for (const RaffleRow& row : rows)
        grantDrawPrize(draw_.rules(), row);
    updateValue();
}

TreasureLayer::TreasureLayer()
    : TreasureDrawPage(kNormalTreasure, tables().raffleList,
                       {"resources/csb/TreasureLayer.csb", "TR_image18.png", "TR_image3.png", "TR_ten_tickets.png",
                        "TR_ten.png", kButtonPress, true}) {}

void TreasureLayer::onEnter() {
    TreasureDrawPage::onEnter();
    if (firstRaffle_->isVisible()) {
        offerToGuide("fistObject_", firstRaffle_);
        after(kGuideDelay, [this] { NewbieGuideDetection(*this, GuideType::NormalDraw); });
    } else if (const auto frame = ancestor<TitleBgLayer>()) {
        // Today's free draw is spent, so the lesson that points at it closes on the frame instead.
        after(kGuideDelay, [frame] {
            if (frame)
                frame->refresh();
        });
    }
}

void TreasureLayer::showFreeDraw(bool hasTicket, bool freeLeft) {
    firstRaffle_->setVisible(freeLeft);
    raffleLight_->setVisible(hasTicket || freeLeft);
}

void TreasureLayer::hideOnFreeDraw() {
    firstRaffle_->setVisible(false);
    raffleLight_->setVisible(false);
}

TreasureAdvLayer::TreasureAdvLayer()
    : TreasureDrawPage(kAdvancedTreasure, tables().raffleAdvList,
                       {"resources/csb/TreasureAdvLayer.csb", "TR_image14.png", "TR_image15.png",
                        "TR_ten_adv_tickets.png", "TR_ten_adv.png", kNoPress, false}) {}

void TreasureAdvLayer::showFreeDraw(bool hasTicket, bool freeLeft) {
    raffleLight_->setVisible(hasTicket);
    if (freeLeft) {
        firstRaffle_->setVisible(true);
        raffleLight_->setVisible(true);
    }
}

void TreasureAdvLayer::hideOnFreeDraw() {
    firstRaffle_->setVisible(false);
}

} // namespace tarnvale
