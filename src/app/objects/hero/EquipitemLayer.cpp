/*
 * Runs one row of the equipment list over a piece's record. onCreate binds the layout's controls
 * and draws the first state; after that a tap or a button leads to buy, strengthen, raiseToTop or
 * putOn. These change the record or pass the piece to the host, which updates the stats panel and
 * the other rows. Buttons and figures are drawn apart: showButton sets the former by state,
 * updateValue the latter, so a change that affects both needs both to run.
 */
#include "app/objects/hero/EquipitemLayer.h"

#include "app/common/AppState.h"
#include "app/common/CommonUtil.h"
#include "app/common/Currencies.h"
#include "app/common/NewbieGuideDetection.h"
#include "app/common/Shortage.h"
#include "app/objects/hero/HeroPrices.h"
#include "app/objects/hero/SlotDrag.h"
#include "native/db/DPriceData.h"

namespace tarnvale {
namespace {

constexpr Amount kStoryPiecePrice = 10;
constexpr Amount kActivationPrice = 10;
constexpr float kScrollTravel = 5;
constexpr std::array<std::string_view, 5> kStoryPieces{"ZB001", "ZB002", "ZB003", "ZB004", "ZB005"};

/// The row's two price controls name their icon and their amount after the shop's.
void showRowPrice(Node& control, Price price) {
    control.require<Sprite>("UI_goldicon")->setPicture(currencyIcon(price.currencyType));
    control.require<Label>("Text_16")->setText(std::to_string(price.amount));
}

std::string_view currencyWord(Currency currency) {
    return currency == Currency::Coins ? "铜钱" : "元宝";
}

} // namespace

void EquipitemLayer::onCreate() {
    setContentSize(kSize);
    layout_ = add<Layout>("resources/csb/EquipItemLayer.csb");
    nameText_ = layout_->require<Label>("nameText");
    putonButton = layout_->require<Button>("putonButton");
    autoUpgrade_ = layout_->require<Button>("autoUpgrade");
    buyButton_ = layout_->require<Button>("buyButton");
    having_ = layout_->require("havingButton");
    strengthenPrice_ = layout_->require("UI_updata2");
    buyPrice_ = layout_->require("UI_buy");
    updataButton = layout_->require("updataButton");
    picture_ = layout_->require<Sprite>("imageVIew");
    picture_->setPicture(equipPicture(getEquipId()));

    putonButton->onClick([this] { putOn(); });
    autoUpgrade_->onClick([this] { raiseToTop(); });
    buyButton_->onClick([this] {
        playSound(KSOUND::AFFIRM);
        buy();
    });
    // The price is a control of its own: it strengthens what is owned, and buys what is not.
    ListenerUtil::addListentrTouchOneByOne(*strengthenPrice_,
                                           {.began = claimTouch,
                                            .ended =
                                                [this](const Touch&) {
                                                    playSound(KSOUND::AFFIRM);
                                                    isOpen() ? strengthen() : buy();
                                                }},
                                           true, kButtonPress);

    // An unowned piece fails isOpen() first, so the host's dragBegan is not asked about it.
    ListenerUtil::addListentrTouchOneByOneOutEnd(
        *picture_, {.began = [this](const Touch& touch) { return isOpen() && host_->dragBegan(*piece_, touch); },
                    .moved = [this](const Touch& touch) { host_->dragMoved(*piece_, touch); },
                    .ended = [this](const Touch& touch) { host_->dragEnded(*piece_, touch, *this); }});
    const auto tapArea = layout_->require("transBg");
    ListenerUtil::addListentrTouchOneByOneOutEnd(
        *tapArea,
        {.began =
             [this](const Touch& touch) { return !host_->rowWindow() || host_->rowWindow()->hits(touch.location); },
         .ended =
             [this, tapArea](const Touch& touch) {
                 // Vertical travel beyond 5 counts as scrolling the list: a finger that starts at
                 // y 200 and lifts at 205 still taps, at 206 it does not. Lifting outside the
                 // row's area cancels the tap too.
                 if (std::abs(touch.location.y - touch.start.y) > kScrollTravel || !tapArea->hits(touch.location))
                     return;
                 // showValue clears the mark on every row, this one included, so the row is marked
                 // after it.
                 host_->showValue(*piece_);
                 showSelectBg(true);
             }},
        false);

    showButton(!isOpen() ? State::NotOwned : isPutOn(getEquipId()) ? State::Worn : State::Owned);
    showSelectBg(getEquipId() == "ZB001");
    updateValue();
}

// A piece below the player's level takes the table's price. From that level on the price is in
// silver, ten for each level the piece will reach: at level 30 with a level 30 player, (30 + 1) *
// 10 = 310.
Price EquipitemLayer::strengthenPrice() const {
    const int level = piece_->getLevel();
    if (level < player().getLevel())
        return DPriceData::equipStrengthen(level);
    return {Currency::Silver, (level + 1) * 10};
}

void EquipitemLayer::updateValue() {
    const EquipData& piece = *piece_;
    nameText_->setText(fmt::format("{}Lv{}", piece.getName(), piece.getLevel()));
    const auto property = layout_->require<Label>("propertyText");
    strengthenPrice_->setVisible(piece.isOpen());
    buyPrice_->setVisible(!piece.isOpen());
    // When the switch reads 1, the buy button's dot is left as it stands, neither shown nor hidden
    // by this method.
    const bool dotsFree = isOpenOff(Switch::EquipmentBuyDot) != 1;
    if (piece.isOpen()) {
        const Price price = strengthenPrice();
        const bool belowPlayer = piece.getLevel() < player().getLevel();
        property->setText(belowPlayer ? fmt::format("{}{}升级", price.amount, currencyWord(price.currencyType))
                                      : fmt::format("{}元宝升级", price.amount));
        showRowPrice(*strengthenPrice_, price);
        strengthenPrice_->require("reddot")->setVisible(player().canAfford(price) && piece.getLevel() < kMaxEquipLevel);
    } else if (piece.getOpenLevel() != 0) {
        property->setText(fmt::format("{}级激活", piece.getOpenLevel()));
        showRowPrice(*buyPrice_, {Currency::Silver, kActivationPrice});
        if (dotsFree)
            buyButton_->require("reddot")->setVisible(player().getSilver() >= kActivationPrice);
    } else {
        const Price price = DPriceData::equipBuy();
        property->setText(fmt::format("{}{}购买", price.amount, currencyWord(price.currencyType)));
        showRowPrice(*buyPrice_, price);
        if (dotsFree)
            buyButton_->require("reddot")->setVisible(player().canAfford(price));
    }
}

// The states do not overlap: an owned piece offers putting on, an unowned one buying, and a worn
// one the upgrade to the top, or having_ once kMaxEquipLevel is reached. The level is read here,
// so the call must be repeated when a worn piece reaches the top.
void EquipitemLayer::showButton(State state) {
    const bool top = piece_->getLevel() >= kMaxEquipLevel;
    putonButton->setVisible(state == State::Owned);
    autoUpgrade_->setVisible(state == State::Worn && !top);
    having_->setVisible(state == State::Worn && top);
    buyButton_->setVisible(state == State::NotOwned);
    layout_->require("itemselectbg")->setVisible(state == State::Worn);
    layout_->require("itembg")->setVisible(state != State::Worn);
}

void EquipitemLayer::showSelectBg(bool shown) {
    layout_->require("itemselectbg2")->setVisible(shown);
}

void EquipitemLayer::buy() {
    Price price = DPriceData::equipBuy();
    // For the five listed ids a table price in any currency but coins is replaced by 10 silver; a
    // price in coins stands.
    if (price.currencyType != Currency::Coins && std::ranges::find(kStoryPieces, getEquipId()) != kStoryPieces.end())
        price = {Currency::Silver, kStoryPiecePrice};
    if (consumption(price, "buy " + getEquipId())) {
        piece_->setOpen(true);
        showButton(State::Owned);
    } else {
        // The shortage is the price less the balance in the same currency: 10 asked with 4 held
        // reports 6.
        handleShortage(frame(),
                       {.currency = price.currencyType, .amount = price.amount - player().balance(price.currencyType)});
    }
    frame().resTitle->updateValue();
    host_->refreshAll();
}

void EquipitemLayer::strengthen() {
    if (piece_->getLevel() >= kMaxEquipLevel) {
        // Both answers run the same callback, which tests its Handle to the frame before using it,
        // in case the frame is gone by then.
        const auto again = [home = Handle(&frame())] {
            if (home)
                home->refresh();
        };
        frame().addChild(CommonUtil::confirm({"装备已经最高级别", again, again}));
        return;
    }
    // Read before upgrade(), because the price follows the level: afterwards it would be that of
    // the next step.
    const Price price = strengthenPrice();
    frame().refresh();
    if (consumption(price, "upgrade " + getEquipId())) {
        piece_->upgrade();
        updateValue();
        celebrate();
    } else {
        handleShortage(frame(),
                       {.currency = price.currencyType, .amount = price.amount - player().balance(price.currencyType)});
    }
    frame().resTitle->updateValue();
    host_->refreshAll();
}

void EquipitemLayer::raiseToTop() {
    if (piece_->getLevel() >= kMaxEquipLevel)
        return;
    offerAutoUpgrade(*this, UpgradeType::Equipment, getEquipId(), [this] {
        // The record tells whether the upgrade was paid.
        if (piece_->getLevel() < kMaxEquipLevel)
            return;
        // Drawn again though the state is still Worn: the top level swaps the upgrade button for
        // having_.
        showButton(State::Worn);
        updateValue();
        celebrate();
    });
}

void EquipitemLayer::celebrate() {
    host_->showValue(*piece_);
    host_->showText(*this);
    updateParticle(*picture_);
}

void EquipitemLayer::putOn() {
    showButton(State::Worn);
    host_->putonEquip(*piece_);
    // ZB002 runs the equipment guide in place of the usual frame refresh, and only under a
    // GuideHost ancestor; without one, nothing more happens here.
    if (getEquipId() == "ZB002") {
        if (const auto screen = ancestor<GuideHost>())
            NewbieGuideDetection(*dynamic_cast<Node*>(screen.get()), GuideType::Equipment);
    } else {
        frame().refresh();
    }
}

} // namespace tarnvale
