/*
 * Runs two draw pages on one base class; they differ in rules, prize pool, pictures and the
 * handling of the free-draw sign. A tap leads to a free draw or to a charge, which is paid after a
 * question if it has one. showResultLayer then opens the result, grants the prizes and calls
 * updateValue, which reads the tickets, the prices and the free draw anew, so the buttons match
 * the balance after a draw.
 */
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
// The price under a button's words: each currency its icon and amount, the whole centred on the face.
constexpr float kPriceLine = 36;
constexpr float kIconGap = 4;
constexpr float kPartGap = 14;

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
    // A hidden sign must not give a draw, so the handler looks at its visibility itself.
    onTap(firstRaffle_, kButtonPress, [this] {
        if (firstRaffle_->isVisible())
            firstRaffle();
    });
    shieldTouches();
}

void TreasureDrawPage::updateValue() {
    if (const auto frame = ancestor<TitleBgLayer>(); frame && frame->resTitle)
        frame->resTitle->updateValue();
    const TreasureRules& rules = draw_.rules();
    const std::int64_t tickets = prefs().getInteger(rules.ticketKey);
    const bool freeLeft = hasFreeDraw(rules, player().getVip());
    raffleNum_->setText("X" + std::to_string(tickets));

    // The single draw takes a free draw while one is left, so its button says so rather than a price.
    const DrawCharge single = singleCharge(rules, tickets);
    oneRaffle_->setPicture(freeLeft || tickets > 0 ? look_.withTicket : look_.without);
    showPrice(*oneRaffle_, tickets, freeLeft ? nullptr : &single);
    // Ten tickets or more pay for the whole ten-draw; with fewer, silver makes up the rest.
    const DrawCharge ten = tenCharge(rules, tickets);
    tenRaffle_->setPicture(ten.silver == 0 ? look_.tenWithTickets : look_.tenWithout);
    showPrice(*tenRaffle_, tickets, &ten);
    showFreeDraw(tickets > 0, freeLeft);
}

void TreasureDrawPage::showPrice(Sprite& button, std::int64_t tickets, const DrawCharge* charge) const {
    const auto ticketIcon = button.require<Sprite>("ticketIcon");
    const auto ticketText = button.require<Label>("tickets");
    const auto silverIcon = button.require<Sprite>("silverIcon");
    const auto silverText = button.require<Label>("silver");
    // A null charge means a free draw: no icon and no silver, only the word for free. Otherwise
    // the tickets used are the difference, so 7 held and 0 left shows 7.
    const std::int64_t used = charge ? tickets - charge->ticketsLeft : 0;
    // With no ticket used the silver part is shown even at 0, so that a charge does not leave the
    // button without a price.
    const bool paysSilver = charge && (charge->silver > 0 || used == 0);
    ticketIcon->setPicture(look_.ticketIcon);
    ticketIcon->setVisible(used > 0);
    ticketText->setVisible(used > 0 || !charge);
    ticketText->setText(charge ? std::to_string(used) + "张" : "免费");
    silverIcon->setVisible(paysSilver);
    silverText->setVisible(paysSilver);
    silverText->setText(paysSilver ? std::to_string(charge->silver) : "");

    // Lay the shown parts out end to end, each icon close to its amount, and centre the whole.
    struct Part {
        Node* node;
        float width;
        float gapBefore;
    };
    std::vector<Part> parts;
    const auto add = [&parts](Node& node, float width, float gap) {
        // Goes by visibility, so it relies on the settings above; the first part shown gets no
        // gap, which keeps the row centred.
        if (node.isVisible())
            parts.push_back({&node, width, parts.empty() ? 0 : gap});
    };
    add(*ticketIcon, ticketIcon->contentSize().width * ticketIcon->scale().x, kPartGap);
    add(*ticketText, ticketText->textSize().width, kIconGap);
    add(*silverIcon, silverIcon->contentSize().width * silverIcon->scale().x, kPartGap);
    add(*silverText, silverText->textSize().width, kIconGap);
    float width = 0;
    for (const Part& part : parts)
        width += part.gapBefore + part.width;
    // For a button 200 wide with parts of 30, 40, 30 and 50, the gaps 4, 14 and 4 make 172, so the
    // row starts at 14.
    float x = (button.contentSize().width - width) / 2;
    for (const Part& part : parts) {
        x += part.gapBefore;
        part.node->setAnchor({0, 0.5f});
        part.node->setPosition({x, kPriceLine});
        x += part.width;
    }
}

void TreasureDrawPage::oneRaffle() {
    if (hasFreeDraw(draw_.rules(), player().getVip()))
        return firstRaffle();
    payAndDraw(singleCharge(draw_.rules(), prefs().getInteger(draw_.rules().ticketKey)), false);
}

void TreasureDrawPage::tenRaffle() {
    // The ten-draw does not use the free draw, even while one is left.
    payAndDraw(tenCharge(draw_.rules(), prefs().getInteger(draw_.rules().ticketKey)), true);
}

void TreasureDrawPage::firstRaffle() {
    // Hidden before the draw; updateValue at the end of showResultLayer shows the sign again if
    // another free draw is left.
    hideOnFreeDraw();
    showResultLayer(draw_.free());
}

void TreasureDrawPage::payAndDraw(const DrawCharge& charge, bool ten) {
    const Amount held = player().getSilver();
    // Checked first so that a player who is short gets the shortage handling at once, without
    // being asked to agree.
    if (charge.silver > held)
        return shortage(charge.silver - held);

    // Holds the charge by value, because the answer may come after payAndDraw has returned and its
    // reference is gone.
    const auto draw = [this, charge, ten] {
        // The balance may have fallen while the question was open.
        if (const auto batch = draw_.pay(charge, ten ? 10 : 1))
            showResultLayer(*batch);
        else
            shortage(charge.silver - player().getSilver());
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
    // The rows are worked out once and serve both the result layer and the prizes, so what is
    // shown is what is granted.
    std::vector<RaffleRow> rows = draw_.rows(batch);
    runningScene().addChild(create<TreasureResultLayer>(rows, look_.opensGuide ? Handle<LayerObj>(this) : nullptr),
                            Dialog::kZ);
    for (const RaffleRow& row : rows)
        grantDrawPrize(draw_.rules(), row);
    // Comes after the prizes, so that any tickets or silver among them are already in the numbers
    // shown.
    updateValue();
}

TreasureLayer::TreasureLayer()
    : TreasureDrawPage(kNormalTreasure, tables().raffleList,
                       {"resources/csb/TreasureLayer.csb", "TR_image18.png", "TR_image3.png", "TR_ten_tickets.png",
                        "TR_ten.png", "TR_ticket_small.png", kButtonPress, true}) {}

void TreasureLayer::onEnter() {
    // The base call must come first: it finds firstRaffle_ and sets the visibility tested below.
    TreasureDrawPage::onEnter();
    if (firstRaffle_->isVisible()) {
        offerToGuide("fistObject_", firstRaffle_);
        after(kGuideDelay, [this] { NewbieGuideDetection(*this, GuideType::NormalDraw); });
    } else if (const auto frame = ancestor<TitleBgLayer>()) {
        // Today's free draw is spent, so the lesson that points at it closes on the frame instead.
        after(kGuideDelay, [frame] {
            // The handle is tested when the delay ends, as the frame may be gone by then.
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
                        "TR_ten_adv_tickets.png", "TR_ten_adv.png", "TR_ticketadv_small.png", kNoPress, false}) {}

void TreasureAdvLayer::showFreeDraw(bool hasTicket, bool freeLeft) {
    raffleLight_->setVisible(hasTicket);
    // This page only ever shows the sign here; with no free draw left it stays as it was, so
    // hiding it for a draw is up to hideOnFreeDraw.
    if (freeLeft) {
        firstRaffle_->setVisible(true);
        raffleLight_->setVisible(true);
    }
}

void TreasureAdvLayer::hideOnFreeDraw() {
    // The light is left alone here, since the updateValue that follows the draw sets it in any
    // case.
    firstRaffle_->setVisible(false);
}

} // namespace tarnvale
