/*
 * Runs the cycle of the strike button and shows the generals' faces. build sets the icon refilling
 * and starts a repeating check; readyCheck begins the pulse and the glow once the refill is full;
 * press or autoPutCut then leads to strike, which empties the icon, starts the next refill and
 * asks the controller for the summons. initGreatSoldier fills the faces and takes up the general's
 * bar, and from then on updateGreatSoldierBar has an effect.
 */
#include "app/layers/battle/GeneralStrike.h"

#include "app/layers/battle/CombatUiLayer.h"
#include "app/layers/battle/HudButton.h"

#include <algorithm>
#include <fmt/core.h>

namespace tarnvale {

namespace {
constexpr Seconds kReadyCheck{0.1};
constexpr Vec2 kGlowOffset{-20, 5};
constexpr float kHintRise = 100;
constexpr float kHintMargin = 8;

std::string faceOf(const std::string& general) {
    return fmt::format("little_{}.png", general);
}
} // namespace

void GeneralStrike::build(Layout& layout) {
    node1_ = layout.require("Node_1");
    bigGround_ = layout.require("Node_1/UI_ui_hebg_13");
    bigRing_ = layout.require("Node_1/UI_ui_gsbiglight_3");
    bigFace_ = layout.require<Sprite>("Node_1/UI_ui_gsbiglight_3/little_GW026_49");
    barBg_ = layout.require("Node_1/barBg");
    generalBar_ = layout.require<ProgressBar>("Node_1/barBg/bar");
    smallRing_ = layout.require("Node_1/UI_ui_gss_4");
    smallFace_ = layout.require<Sprite>("Node_1/UI_ui_gss_4/little_GW027_50");
    smallGround_ = layout.require("Node_1/UI_ui_hebg_1");

    button_ = layout.require("ui_special_button");
    // Outside a story battle build ends here: the button gets no icon, refill, timer or press
    // handler, and bigGround_ gets no listener.
    if (!hud_.isStory()) {
        button_->setVisible(false);
        button_->setDeaf(true);
        return;
    }
    button_->setZ(1000);
    timerIcon_ = button_->add<Sprite>("UI_ui_bg7.png");
    timerIcon_->setPosition(button_->contentSize().centre());
    special_ = RefillBar(*timerIcon_);
    special_.setPercent(0);
    const bool usable = !player().getGreatSoldier().empty() && hud_.isOpenSpecial_;
    if (usable) {
        special_.refill(kSpecialTime);
    } else {
        special_.setPercent(100);
        special_.setGrey(true);
        if (const auto socket = button_.as<Sprite>())
            socket->setGrey(true);
        // The icon is already full, so the pulse starts at once instead of at the timer's first
        // tick.
        readyCheck();
    }
    readyCheck_ = hud_.every(kReadyCheck, [this] { readyCheck(); });

    onHudPress(button_, [this] { press(); });

    ListenerUtil::addListentrTouchOneByOne(*bigGround_,
                                           {.began = claimTouch,
                                            .ended =
                                                [this](const Touch&) {
                                                    if (!hud_.isOpenSpecial_)
                                                        raiseHint(node1_->position());
                                                }},
                                           true, kButtonPress);
}

void GeneralStrike::readyCheck() {
    // specialOff_ says that the pulse is already running; without it each tick of the timer would
    // restart the pulse and add another glow.
    if (!special_ || special_.percent() < 100 || specialOff_)
        return;
    button_->stopAllActions();
    button_->run(act::forever(act::sequence({act::scaleTo(0.5s, 1.2f), act::scaleTo(0.5s, 1.f)})));
    specialOff_ = true;
    // With no general chosen the button pulses but does not glow.
    if (player().getGreatSoldier().empty())
        return;
    glow_ = timerIcon_->add<Sprite>("UI_ui_texiao1.png");
    glow_->setAdditive(true);
    glow_->setPosition(timerIcon_->contentSize().centre() + kGlowOffset);
    glow_->run(act::forever(act::animate({"UI_ui_texiao1.png", "UI_ui_texiao2.png"}, 0.15s)));
}

// Takes down what readyCheck put up. The stopped pulse can leave the button at any size up to 1.2,
// so the scale is set back by hand, and specialOff_ is cleared so that the next full refill can
// pulse again.
void GeneralStrike::strike() {
    button_->stopAllActions();
    button_->setScale(1);
    special_.setPercent(0);
    special_.refill(kSpecialTime);
    specialOff_ = false;
    if (glow_)
        glow_->removeFromParent();
    glow_ = nullptr;
    if (CombatUiCallback* controller = hud_.callback())
        controller->summonGreatSoldier();
}

void GeneralStrike::press() {
    const bool deployed = !player().getGreatSoldier().empty();
    // All must hold: a full refill, a chosen general, an open strike, and a flag_ that
    // initGreatSoldier has not cleared.
    if (special_ && special_.isReady() && deployed && hud_.isOpenSpecial_ && flag_)
        return strike();
    if (!hud_.isOpenSpecial_ && deployed)
        raiseHint(button_->position());
}

void GeneralStrike::autoPutCut() {
    CombatUiCallback* controller = hud_.callback();
    if (!special_ || !controller)
        return;
    if (!(controller->getEmenysNum() > 8 || controller->isHaveBoss() || hud_.isOpenSpecial_))
        return;
    if (special_.isReady() && !player().getGreatSoldier().empty() && hud_.isOpenSpecial_)
        strike();
}

// The hint is wider than the corner it rises from, so it keeps clear of the screen's edges.
void GeneralStrike::raiseHint(Vec2 from) {
    const auto hint = hud_.addChild(create<Sprite>("UI_ui_hint.png"), 100);
    const float half = hint->contentSize().width / 2 + kHintMargin;
    // A hint 200 wide gives half = 108, so x stays between 108 and the screen's width less 108.
    // std::clamp needs the lower bound not to exceed the upper, so the screen must be at least as
    // wide as the hint with both margins.
    hint->setPosition({std::clamp(from.x, half, visibleSize().width - half), from.y});
    hint->run(act::sequence({act::moveBy(1s, {0, kHintRise}), act::removeSelf()}));
}

// Queue 1 puts the first general in the big ring and the second in the small one; queue 2 swaps
// them.
void GeneralStrike::initGreatSoldier(int queue) {
    const std::string first = player().getGreatSoldier1();
    const std::string second = player().getGreatSoldier2();
    // Unfed, the generals only stand in their queues' places; their bar is not taken up.
    if (!hud_.isOpenSpecial_) {
        bigRing_->setVisible(!first.empty());
        if (!first.empty())
            bigFace_->setPicture(faceOf(first));
        smallRing_->setVisible(!second.empty());
        smallGround_->setVisible(!second.empty());
        if (!second.empty())
            smallFace_->setPicture(faceOf(second));
        return;
    }
    // The stopped blink may have left the bar hidden, so the bar is shown again before it is
    // filled; an empty name then hides it with its background and ring.
    const auto showBig = [this](const std::string& general) {
        barTaken_ = true;
        generalBar_->stopAllActions();
        generalBar_->setVisible(true);
        generalBar_->setPercent(100);
        barBg_->setVisible(!general.empty());
        bigRing_->setVisible(!general.empty());
        if (!general.empty())
            bigFace_->setPicture(faceOf(general));
        else
            generalBar_->setVisible(false);
    };
    const auto showSmall = [this](const std::string& general) {
        smallRing_->setVisible(!general.empty());
        if (!general.empty())
            smallFace_->setPicture(faceOf(general));
    };
    if (queue == 1) {
        showBig(first);
        showSmall(second);
        smallGround_->setVisible(!second.empty());
        return;
    }
    // Any queue but 1 and 2 is drawn with the generals swapped as well, but a press no longer
    // strikes.
    if (queue != 2)
        flag_ = false;
    showBig(second);
    // Queue 2 keeps the big ground even when there is no second general.
    bigGround_->setVisible(queue == 2 || !second.empty());
    showSmall(first);
    smallGround_->setVisible(true);
}

void GeneralStrike::updateGreatSoldierBar(float percent) {
    if (!barTaken_)
        return;
    generalBar_->setPercent(percent);
    // 40 itself blinks. The earlier blink is stopped first, so that repeated calls do not pile
    // blinks on one another.
    if (percent <= kBlinkBelow) {
        generalBar_->stopAllActions();
        generalBar_->run(act::forever(act::blink(1s, 5)));
    }
}

// Hiding Node_1 hides the faces, the rings and the bar with it, since they all hang under it; the
// strike button is a node of its own.
void GeneralStrike::hideGreatSoldier() {
    node1_->setVisible(false);
}

} // namespace tarnvale
