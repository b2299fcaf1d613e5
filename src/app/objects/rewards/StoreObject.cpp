/*
 * Builds a shop card from a store row and runs the purchase behind its button. A click asks the
 * player first; on a yes, silver goods are charged and delivered here, while other goods go to the
 * platform's payment. The payment's answer delivers nothing in this code: it only makes the card
 * and the resource bar read their values again. Callbacks hold a handle to the card and test it,
 * since the card may be gone when they run.
 */
#include "app/objects/rewards/StoreObject.h"

#include "app/common/CommonUtil.h"
#include "app/common/Purchases.h"
#include "app/common/TitleBgLayer.h"
#include "app/common/Toasts.h"
#include "app/objects/rewards/Cards.h"
#include "app/objects/rewards/StoreRules.h"
#include "engine/action/Actions.h"
#include "native/platform/PlatformBridge.h"
#include "native/rules/Ids.h"

namespace tarnvale {
namespace {

/// Longer descriptions take a smaller size, counted in bytes of UTF-8.
constexpr std::size_t kLongInfo = 32;
// A Chinese character usually takes three bytes, so ten of them, 30 bytes, keep the layout's size,
// and eleven, 33 bytes, take this one.
constexpr float kLongInfoSize = 18;

/// The lucky bags' pictures move; each loops over this many frames.
struct Animated {
    std::string_view id;
    std::string_view layout;
    int lastFrame;
};
constexpr Animated kAnimated[] = {{"SP017", "resources/csb/SP017Node.csb", 70},
                                  {"SP018", "resources/csb/SP018Node.csb", 50}};

// Does nothing when the node does not stand inside a title frame.
void refreshBar(Node& page) {
    if (const auto frame = page.ancestor<TitleBgLayer>())
        frame->resTitle->updateValue();
}

} // namespace

// The row is kept by reference and must outlive the card.
StoreObject::StoreObject(const StoreRow& row, LayerObj& shop) : object_(row), parent_(&shop) {
    setContentSize(kSize);
    setAnchor({0.5f, 0.5f});
}

void StoreObject::onCreate() {
    layout_ = addCentredLayout(*this, "resources/csb/StoreObject.csb");

    button_ = layout_->require<Button>("stroe_button");
    button_->setSwallowsTouches(false);
    button_->onTouch([this](TouchPhase phase, const Touch&) {
        if (phase == TouchPhase::Began) {
            magnifyAction(*button_);
            playSound(KSOUND::PUT);
        } else if (phase != TouchPhase::Moved) {
            // Any phase other than Began and Moved restores the size, so a touch that ends without
            // a click does not leave the button enlarged.
            shrinkAction(*button_);
        }
    });
    button_->onClick([this] {
        if (object_.type == PaidIn::Silver)
            buyWithSilver();
        else
            callPay();
    });

    const auto icon = layout_->require<Sprite>("icon");
    // The pictures are named after the good's id: SP017 takes SP017.png here and SP017_name.png
    // for its name.
    icon->setPicture(object_.id + ".png");
    const bool yuan = object_.type == PaidIn::Yuan;
    layout_->require<Sprite>("stroe_button/coins")->setPicture(yuan ? "UI_rmb.png" : "UI_goldicon.png");
    layout_->require<Label>("stroe_button/stroe_num")->setText(std::to_string(object_.price));

    const auto name = layout_->require<Label>("name");
    name->setText(object_.name);
    // The name is shown by the picture in name2, so the text label is filled but hidden.
    name->setVisible(false);
    layout_->require<Sprite>("name2")->setPicture(object_.id + "_name.png");

    const auto info = layout_->require<Label>("info");
    info->setText(object_.info);
    if (object_.info.size() > kLongInfo)
        info->setFontSize(kLongInfoSize);

    badge_ = layout_->require<Sprite>("firstDouble");
    if (object_.prop == KProps_ID_Vit)
        badge_->setPicture("firstDouble1.png");
    layout_->require("onlyonebtn")->setVisible(false);

    // The still icon is hidden but still gives the moving layout its position.
    if (const auto* animated = std::ranges::find(kAnimated, object_.id, &Animated::id);
        animated != std::end(kAnimated)) {
        icon->setVisible(false);
        const auto moving = layout_->add<Layout>(animated->layout);
        moving->setPosition(icon->position());
        moving->play(0, animated->lastFrame, Layout::Repeat::Loop);
    }
    // Comes last, because it uses the badge and the button found above.
    showState();
}

// Can be called again at any time after onCreate, as the payment's answer does. The bonus badge
// shows only for a good that has a first bonus, while its flag is unset, and not on the cards with
// moving pictures.
void StoreObject::showState() {
    const auto key = firstBonusKey(object_);
    const bool animated = std::ranges::find(kAnimated, object_.id, &Animated::id) != std::end(kAnimated);
    badge_->setVisible(key && !prefs().getBool(*key) && !animated);
    const bool onSale = isOnSale(object_);
    button_->setAvailable(onSale);
    button_->setColor(onSale ? kWhite : kDisabledTint);
    // A good the player has already says so in place of its price.
    const auto owned = layout_->require<Label>("stroe_button/owned");
    // The text is empty while the good is on sale, when the label is hidden as well.
    owned->setText(whyNotOnSale(object_));
    owned->setVisible(!onSale);
    for (const char* price : {"stroe_button/coins", "stroe_button/stroe_num"})
        layout_->require(price)->setVisible(onSale);
}

void StoreObject::buyWithSilver() {
    ask(parent_->frame(), purchaseQuestion(object_), [card = Handle<StoreObject>(this)] {
        if (card)
            card->deliver();
        return false;
    });
}

// The balance is checked before the sound and the charge, so that a player who is short gets a
// message. A balance equal to the price is enough.
void StoreObject::deliver() {
    LayerObj& shop = *parent_;
    if (player().getSilver() < object_.price) {
        shop.frame().addChild(CommonUtil::confirm({"当前余额不足，请购买元宝礼包"}));
        return;
    }
    playSound(KSOUND::STORE_BUY);
    // The namespace is needed: the member function of the same name would hide the free one.
    const SilverPurchase outcome = tarnvale::buyWithSilver(object_);
    refreshBar(shop);
    // Provender is credited at once and a failed charge brings nothing, so only mailed goods go on
    // to the notice about the mailbox.
    if (outcome != SilverPurchase::Mailed)
        return;
    TitleBgLayer& frame = shop.frame();
    addToast("购买成功,请去邮箱领取", frame);
    // Without a hub above the frame, the notice alone tells of the mail.
    if (const auto hub = frame.ancestor<Hub>(); hub && hub->mailFlag2)
        hub->mailAction();
}

void StoreObject::callPay() {
    // The product is copied into the callback, so the platform call does not depend on the card
    // still being there.
    ask(parent_->frame(), purchaseQuestion(object_), [card = Handle<StoreObject>(this), product = object_.priceParams] {
        PlatformBridge& bridge = PlatformBridge::getInstance();
        bridge.pay(product, paySuccess, [card, system = bridge.system()](const std::optional<std::string>& answer) {
            // The answer may come long after the card has gone; it only tells the card what the save now says.
            if (!card || !paymentWentThrough(system, answer))
                return;
            card->showState();
            refreshBar(*card);
        });
    });
}

} // namespace tarnvale
