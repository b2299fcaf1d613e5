/*
 * Draws a general's card from its copied entry and turns touches on it into events that carry the
 * card's key. The card itself neither spends silver nor changes the record; that is left to
 * whoever hears the events. state_ decides both which button shows and whether the portrait can be
 * dragged, so it should change through changeBtn, which keeps the buttons in step.
 */
#include "app/objects/hero/GreatSoldierObject.h"

#include "app/common/TitleBgLayer.h"
#include "app/configs/Observer.h"

namespace tarnvale {
namespace {

constexpr int kStars = 5;

} // namespace

void GreatSoldierObject::onCreate() {
    layout_ = add<Layout>("resources/csb/greatSoldierObject.csb");
    setContentSize(layout_->contentSize());
    layout_->require<Label>("name")->setText(entry_.name);
    layout_->require<Label>("money")->setText(std::to_string(entry_.purchase));
    // A general with 3 stars keeps star_1 to star_3 and loses star_4 and star_5; one with five
    // loses none.
    for (int star = entry_.star + 1; star <= kStars; ++star)
        layout_->require(fmt::format("star_{}", star))->setVisible(false);
    const auto portrait = layout_->require<Sprite>("littleSoldier");
    portrait->setPicture(fmt::format("little_{}.png", entry_.monsterId));
    portrait->setScale(kPortraitScale);

    // The list hears this touch too, for its preview.
    ListenerUtil::addListentrTouchOneByOne(
        *layout_->require("soldierBg"),
        {.began = claimTouch, .ended = [this](const Touch&) { sendEvent(Observer::greatSoldier_search, key_); }},
        false);

    for (std::size_t state = 0; state < handles_.size(); ++state)
        handles_[state] = layout_->require<Button>(fmt::format("sHandle_{}", state));
    if (!inFirstPackage(entry_.monsterId)) {
        for (const Handle<Button>& handle : handles_)
            handle->setVisible(false);
        // Leaving here also skips attachDrag, so such a card has neither buttons nor drag; a tap
        // on its background still sends the search event.
        return;
    }
    handles_[0]->onClick([this] {
        sendEvent(Observer::greatSoldier_purchase, GeneralPurchase{entry_.purchase, key_, entry_.name});
    });
    handles_[1]->onClick([this] {
        if (key_ == 1)
            if (const auto frame = ancestor<TitleBgLayer>())
                frame->refresh(TitleBgLayer::GuideHook::Home);
        // The screen builds every card anew: this is the card's last act.
        sendEvent(Observer::greatSoldier_isOpen_2, GeneralChoice{entry_.monsterId, key_});
    });
    // The cast relies on GeneralState and State sharing their numbers, which are also the sHandle_
    // indices.
    changeBtn(State(entry_.isOpen));
    attachDrag();
}

void GreatSoldierObject::attachDrag() {
    const auto handle = layout_->require("soldierPic");
    // The began and moved handlers share this point, so each move sends only the step since the
    // previous one: from (100, 50) to (110, 45) gives (10, -5).
    const auto last = std::make_shared<Vec2>();
    ListenerUtil::addListentrTouchOneByOneOutEnd(
        *handle,
        {.began =
             [this, handle, last](const Touch& touch) {
                 if (state_ != State::Wear)
                     return false;
                 *last = touch.location;
                 sendEvent(Observer::greatSoldier_createSprite_Begin, PortraitPress{key_, handle->screenPosition()});
                 return true;
             },
         .moved =
             [this, last](const Touch& touch) {
                 sendEvent(Observer::greatSoldier_createSprite_Move, PortraitMove{key_, touch.location - *last});
                 *last = touch.location;
             },
         .ended =
             [this, handle](const Touch& touch) {
                 // Lifting over the card's own portrait sends End with the key alone; lifting
                 // anywhere else sends Cancel, with the general's id as well.
                 if (handle->hits(touch.location))
                     sendEvent(Observer::greatSoldier_createSprite_End, key_);
                 else
                     sendEvent(Observer::greatSoldier_createSprite_Cancel, GeneralChoice{entry_.monsterId, key_});
             }});
}

void GreatSoldierObject::changeBtn(State state) {
    state_ = state;
    for (std::size_t shown = std::size_t(state), i = 0; i < handles_.size(); ++i) {
        handles_[i]->setVisible(i == shown);
        handles_[i]->setZ(i == shown ? 1 : 0);
    }
}

void GreatSoldierObject::highLight(bool on) {
    layout_->require("soldierBgSelect")->setVisible(on);
    layout_->require("soldierBg")->setVisible(!on);
}

Size GreatSoldierObject::getWH() const {
    return layout_->require("soldierBg")->contentSize();
}

} // namespace tarnvale
