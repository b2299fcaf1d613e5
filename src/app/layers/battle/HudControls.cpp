#include "app/layers/battle/HudControls.h"

#include "app/layers/battle/CombatUiLayer.h"
#include "engine/ui/CheckBox.h"

namespace tarnvale {

namespace {

/// A listener that claims touches that begin on `button`, and hears of their end wherever it is.
TouchListener& listenOn(Node& button, std::function<void()> pressed, std::function<void()> released) {
    const auto began = [&button, pressed = std::move(pressed)](const Touch& touch) {
        if (!button.hits(touch.location) || !button.isShown())
            return false;
        magnifyAction(button);
        if (pressed)
            pressed();
        return true;
    };
    const auto ended = [&button, released = std::move(released)](const Touch&) {
        shrinkAction(button);
        if (released)
            released();
    };
    return button.listen({.began = began, .ended = ended, .cancelled = ended});
}

} // namespace

void HudControls::build(Layout& layout) {
    hud_.right_ = layout.require("ui_right_button");
    hud_.top_ = layout.require("ui_top_button");
    wireMove(*layout.require("ui_left_button"), false);
    wireMove(*hud_.right_, true);
    wireJump(*hud_.top_);
    const auto pause = layout.require("ui_pause_button");
    onTap(pause, kButtonPress, [this] { hud_.pauseGame(); });

    const auto box = layout.require<CheckBox>("autoCombat");
    box->setSelected(false);
    box->onChange([this](bool selected) { setAutoCombat(selected); });
}

void HudControls::setAutoCombat(bool on) {
    if (CombatUiCallback* controller = hud_.callback())
        controller->setAutoCombat(on);
    autoCombatFlag_ = !on;
}

// The hero walks while a finger holds the button. The finger that set him walking stops him when it lets go, even if
// automatic play was switched on meanwhile or the layer was zoomed away, so that he never walks on by himself.
void HudControls::wireMove(Node& button, bool right) {
    const auto began = [this, &button, right](const Touch& touch) {
        if (!button.hits(touch.location) || !button.isShown())
            return false;
        magnifyAction(button);
        CombatUiCallback* controller = hud_.callback();
        if (autoCombatFlag_ && controller) {
            walking_.insert(touch.id);
            right ? controller->rightTouch() : controller->leftTouch();
        }
        return true;
    };
    const auto ended = [this, &button](const Touch& touch) {
        shrinkAction(button);
        if (walking_.erase(touch.id) > 0)
            if (CombatUiCallback* controller = hud_.callback())
                controller->endTouch();
    };
    button.listen({.began = began, .ended = ended, .cancelled = ended});
}

void HudControls::wireJump(Node& button) {
    listenOn(button,
             [this] {
                 if (CombatUiCallback* controller = hud_.callback(); controller && autoCombatFlag_)
                     controller->jump();
             },
             {});
}

} // namespace tarnvale
