/*
 * Runs one row of the equipment list: buying a piece, strengthening it, putting it on, and
 * dragging its picture. The state lives in the shared equip_ record and the player's data, and the
 * row is drawn from them in two parts. showButton picks the controls for not owned, owned or worn,
 * while updateValue fills in the name, level, prices and red dots. After a purchase or a
 * strengthening the title and the whole screen are refreshed too, since the money left affects
 * more than this row.
 */
#include "app/objects/gear/EquipitemLayer.h"

#include "app/common/AppState.h"
#include "app/common/Currencies.h"
#include "app/common/EquipPrices.h"
#include "app/common/NewbieGuideDetection.h"
#include "app/common/Shortage.h"
#include "app/objects/gear/GearPictures.h"
#include "engine/animation/Particles.h"

namespace tarnvale {
namespace {

constexpr std::string_view kIntensify = "resources/particle/intensify.plist";
/// A touch that moves further than this up or down scrolls the list instead.
constexpr float kScrollDistance = 5;
constexpr Amount kActivationPrice = 10;

// Both price controls must have children with these two names.
void showPrice(Button& control, Price price) {
    control.require<Sprite>("UI_goldicon")->setPicture(currencyIcon(price.currencyType));
    control.require<Label>("Text_16")->setText(std::to_string(price.amount));
}

} // namespace

void EquipitemLayer::onCreate() {
    const auto layout = add<Layout>(kEquipRowLayout);
    setContentSize(layout->contentSize());
    itembg_ = layout->require<Sprite>("itembg");
    itemselectbg_ = layout->require<Sprite>("itemselectbg");
    itemselectbg2_ = layout->require<Sprite>("itemselectbg2");
    imageView_ = layout->require<Sprite>("imageVIew");
    nameText = layout->require<Label>("nameText");
    propertyText_ = layout->require<Label>("propertyText");
    updata2_ = layout->require<Button>("UI_updata2");
    buyPrice_ = layout->require<Button>("UI_buy");
    updataButton = layout->require("updataButton");
    putonButton = layout->require<Button>("putonButton");
    autoUpgrade_ = layout->require<Button>("autoUpgrade");
    having_ = layout->require<Sprite>("havingButton");
    buyButton_ = layout->require<Button>("buyButton");

    const auto picture = imageView_->add<Sprite>(equipPicturePath(equip_->getEquipId()) + ".png");
    picture->setPosition(imageView_->contentSize().centre());

    // One control serves both cases, and the record is asked at the moment of the tap, so the
    // handler stays right after a purchase.
    onRowButton(*updata2_, [this] {
        playSound(KSOUND::AFFIRM);
        equip_->isOpen() ? strengthen() : buy();
    });
    // The price of a piece not yet owned stands where the strengthening one does, and buys it as well.
    onRowButton(*buyPrice_, [this] {
        playSound(KSOUND::AFFIRM);
        if (!equip_->isOpen())
            buy();
    });
    onRowButton(*buyButton_, [this] {
        playSound(KSOUND::AFFIRM);
        buy();
    });
    onRowButton(*putonButton, [this] { putOn(); });
    onRowButton(*autoUpgrade_, [this] { upgradeAtOnce(); });
    attachPictureDrag();

    // The touch is claimed at its start but judged at its end. Moving from y 300 to 304 still
    // selects the row; moving to 306 counts as scrolling, and so does nothing here. Lifting the
    // finger outside the row selects nothing either.
    ListenerUtil::addListentrTouchOneByOneOutEnd(
        *layout->require("transBg"),
        {.began = claimTouch,
         .ended =
             [this](const Touch& touch) {
                 if (std::abs(touch.location.y - touch.start.y) > kScrollDistance || !hits(touch.location))
                     return;
                 screen_->showValue(*equip_);
                 showSelectBg(true);
             }},
        false);

    // Ownership is tested before wearing, so a piece not owned shows the buy button whatever
    // isPutOn would say.
    if (!equip_->isOpen())
        showButton(State::NotOwned);
    else
        showButton(isPutOn(equip_->getEquipId()) ? State::Worn : State::Owned);
    // "ZB001" starts out as the selected row.
    showSelectBg(equip_->getEquipId() == "ZB001");
    updateValue();
}

TitleBgLayer& EquipitemLayer::frame() const {
    return screen_->frame();
}

bool EquipitemLayer::isPutOn(std::string_view equipId) {
    return player().wears(equipId);
}

// Exactly one of the four controls shows for any state: put on when owned, buy when not owned, and
// for a worn piece either the upgrade or, at the top level, the "having" mark. It reads the level
// as well as the state, so it has to be called again when a worn piece reaches the top.
void EquipitemLayer::showButton(State state) {
    const bool top = equip_->getLevel() >= kMaxEquipLevel;
    putonButton->setVisible(state == State::Owned);
    autoUpgrade_->setVisible(state == State::Worn && !top);
    having_->setVisible(state == State::Worn && top);
    buyButton_->setVisible(state == State::NotOwned);
    itembg_->setVisible(state != State::Worn);
    itemselectbg_->setVisible(state == State::Worn);
}

// Changes this row's mark alone; selecting a row here does not clear the mark on another.
void EquipitemLayer::showSelectBg(bool selected) {
    itemselectbg2_->setVisible(selected);
}

void EquipitemLayer::updateValue() {
    const EquipData& equip = *equip_;
    const PlayerData& hero = player();
    nameText->setText(fmt::format("{}Lv{}", equip.getName(), equip.getLevel()));
    // These two share one place, so exactly one of them is visible.
    updata2_->setVisible(equip.isOpen());
    buyPrice_->setVisible(!equip.isOpen());

    if (equip.isOpen()) {
        // At the top the control stays, dimmed, and says so; it shows no price, for it charges none.
        const bool top = equip.getLevel() >= kMaxEquipLevel;
        const Price price = equipStrengthenPrice(equip, hero.getLevel());
        propertyText_->setText(top ? "装备已经最高级别"
                                   : fmt::format("{}{}升级", price.amount, currencyWord(price.currencyType)));
        showPrice(*updata2_, price);
        updata2_->require("UI_goldicon")->setVisible(!top);
        updata2_->require("Text_16")->setVisible(!top);
        updata2_->require("topText")->setVisible(top);
        updata2_->setBright(!top);
        // The dot means that a strengthening can be paid for now, so it also goes out at the top
        // level.
        updata2_->require("reddot")->setVisible(hero.canAfford(price) && !top);
        return;
    }
    // A piece that opens at a level says so, but it can be bought at any level.
    const Price price = equip.getOpenLevel() != 0 ? Price{Currency::Silver, kActivationPrice} : equipBuyPrice(equip);
    // An opening level of 20 reads "20级激活"; with 0 the text gives the price and currency instead.
    propertyText_->setText(equip.getOpenLevel() != 0
                               ? fmt::format("{}级激活", equip.getOpenLevel())
                               : fmt::format("{}{}购买", price.amount, currencyWord(price.currencyType)));
    // The figure shown comes from equipBuyPrice, the same call that buy charges by.
    showPrice(*buyPrice_, equipBuyPrice(equip));
    // While the switch is 1 the dot is left as it was, neither shown nor hidden.
    if (isOpenOff(Switch::EquipmentBuyDot) != 1)
        buyButton_->require("reddot")->setVisible(hero.canAfford(equipBuyPrice(equip)));
}

void EquipitemLayer::buy() {
    TitleBgLayer& page = frame();
    const Price price = equipBuyPrice(*equip_);
    // Three controls lead here, and a second tap may arrive after the piece is owned. It then
    // charges nothing and only refreshes.
    if (!equip_->isOpen()) {
        if (consumption(price, "buy " + equip_->getEquipId())) {
            equip_->setOpen(true);
            showButton(State::Owned);
        } else {
            // Only the missing part is asked for: a price of 120 with 50 in hand gives 70.
            handleShortage(
                page, {.currency = price.currencyType, .amount = price.amount - player().balance(price.currencyType)});
        }
    }
    page.resTitle->updateValue();
    screen_->refreshAll();
}

void EquipitemLayer::strengthen() {
    TitleBgLayer& page = frame();
    if (equip_->getLevel() >= kMaxEquipLevel) {
        // The box may be answered after the page has gone, so the page is held by a Handle and
        // tested first. Both answers run the same refresh.
        const auto guide = [page = Handle(&page)] {
            if (page)
                page->refresh();
        };
        page.addChild(CommonUtil::confirm({"装备已经最高级别", guide, guide}));
        return;
    }
    // Taken before the upgrade, because the price depends on the piece's level. updateValue then
    // works out the price of the next step.
    const Price price = equipStrengthenPrice(*equip_, player().getLevel());
    page.refresh();
    if (consumption(price, "upgrade " + equip_->getEquipId())) {
        equip_->upgrade();
        updateValue();
        showStrengthened();
    } else {
        handleShortage(page,
                       {.currency = price.currencyType, .amount = price.amount - player().balance(price.currencyType)});
    }
    page.resTitle->updateValue();
    screen_->refreshAll();
}

void EquipitemLayer::upgradeAtOnce() {
    if (equip_->getLevel() >= kMaxEquipLevel)
        return;
    // The callback checks the level again: below the top nothing was upgraded, and the celebration
    // is skipped.
    offerAutoUpgrade(*this, UpgradeType::Equipment, equip_->getEquipId(), [this] {
        // Drawn from the record, which reaches the top only when the upgrade was paid.
        updateValue();
        if (equip_->getLevel() < kMaxEquipLevel)
            return;
        // The button that leads here shows only on a worn piece, so the state is still Worn.
        // Drawing it again swaps that button for the "having" mark.
        showButton(State::Worn);
        showStrengthened();
        frame().resTitle->updateValue();
    });
}

// Shared by the single step and the upgrade to the top. Call it after the record has changed,
// since the screen is handed equip_ to show its values.
void EquipitemLayer::showStrengthened() {
    screen_->showValue(*equip_);
    screen_->showText(*this);
    const auto burst = imageView_->add<Particles>(kIntensify);
    burst->setPosition(imageView_->contentSize().centre());
}

void EquipitemLayer::putOn() {
    showButton(State::Worn);
    screen_->putonEquip(*equip_);
    const std::string& id = equip_->getEquipId();
    // "ZB002" sets off the equipment guide, the other four ids refresh the frame, and any other
    // piece does neither.
    if (id == "ZB002")
        NewbieGuideDetection(*screen_, GuideType::Equipment);
    else if (id == "ZB001" || id == "ZB003" || id == "ZB004" || id == "ZB005")
        frame().refresh();
}

// A drag starts only for an owned piece, and only if the screen accepts it. The row keeps no drag
// state of its own: each step is passed to the screen, and the last one also hands over this row.
void EquipitemLayer::attachPictureDrag() {
    ListenerUtil::addListentrTouchOneByOneOutEnd(
        *imageView_,
        {.began = [this](const Touch& touch) { return equip_->isOpen() && screen_->dragBegan(*equip_, touch); },
         .moved = [this](const Touch& touch) { screen_->dragMoved(*equip_, touch); },
         .ended = [this](const Touch& touch) { screen_->dragEnded(*equip_, touch, *this); }});
}

} // namespace tarnvale
