/*
 * Offers the fallen hero a paid revive and leads either to the losing screen or back into the
 * fight. `paying_` shuts both buttons while an answer is awaited, and `done_` shuts them for good
 * once a way is taken. A failed payment clears `paying_`, so the player can try again or give up.
 */
#include "app/layers/battle/ResurgenceLayer.h"

#include "app/layers/battle/LoseLayerA.h"
#include "app/layers/battle/ResultParts.h"
#include "native/platform/PlatformBridge.h"

namespace tarnvale {
namespace {

constexpr int kFirstPrice = 2;
constexpr int kLaterPrice = 1;

} // namespace

ResurgenceLayer::ResurgenceLayer(Handle<DCombatManagerNode> battle, std::function<void()> endTask)
    : object_(std::move(battle)), endTask_(std::move(endTask)) {}

void ResurgenceLayer::onCreate() {
    const auto layout = addChild(create<Layout>("resources/csb/ResurgenceLayer.csb"), kPanelZ);
    panel_ = layout->require("bg");
    // The text hangs on the same stored flag as the price in `resurgence`; the two must change
    // together.
    panel_->require<Sprite>("text")->setPicture(prefs().getBool(kDiscountKey) ? "UI_resurgence_text_5.png"
                                                                              : "UI_resurgence_text_6.png");
    shieldTouches();
    popIn(*panel_, [this] {
        onResultButton(*panel_->require<Button>("button_1"), [this] { giveUp(); });
        onResultButton(*panel_->require<Button>("button_2"), [this] { resurgence(); });
    });
}

void ResurgenceLayer::giveUp() {
    if (paying_ || done_)
        return;
    done_ = true;
    // The next screen is added first, while this layer still has a parent to add it to.
    parent()->addChild(create<LoseLayerA>(object_), kResultZ);
    removeFromParent();
}

void ResurgenceLayer::resurgence() {
    if (paying_ || done_)
        return;
    paying_ = true;
    const int price = prefs().getBool(kDiscountKey) ? kLaterPrice : kFirstPrice;
    // The answer may come after this layer has gone, so the callback holds a handle it can test
    // instead of a bare `this`.
    const Handle<ResurgenceLayer> self = this;
    const bool asked =
        PlatformBridge::getInstance().payResurgence(price, [self](const std::optional<std::string>& answer) {
            if (!self)
                return;
            if (answer == PlatformBridge::kSuccess) {
                self->realize();
                prefs().setBool(kDiscountKey, true);
            } else {
                self->paying_ = false;
            }
        });
    // If the request was not taken up, `paying_` must be cleared here, or both buttons would stay
    // dead.
    if (!asked)
        paying_ = false;
}

void ResurgenceLayer::realize() {
    done_ = true;
    if (object_)
        object_->resurgence();
    if (endTask_)
        endTask_();
    after(0.1s, [this] { removeFromParent(); });
}

} // namespace tarnvale
