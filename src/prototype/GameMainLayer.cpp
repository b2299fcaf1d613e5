/*
 * Wires up the main menu: the mode buttons, the plain ones and the name field. The mode buttons
 * share one time of last action, so a press on one soon after another has acted does nothing. The
 * name field is locked except between a tap on its button and the end of editing.
 */
#include "prototype/GameMainLayer.h"

#include "engine/system/Clock.h"
#include "engine/ui/TextField.h"
#include "prototype/ChapterScene.h"
#include "prototype/packageTransitionSceneObj.h"

namespace tarnvale {
namespace {

constexpr float kModeRestingScale = 0.8f;
constexpr Seconds kPauseBetweenModes = 2s;

} // namespace

void GameMainLayer::onCreate() {
    const auto layout = loadLayout("test/csb/GameMainLayer.csb");
    shieldTouches();
    layout->require<Label>("idText")->setText(player().getPlayerId());
    offerRenaming(*layout);

    onModeButton(layout->require("storyModeSprite"), [this] { add<ChapterScene>()->slideIn(); });
    onModeButton(layout->require("challengeSprite"), [] {});
    onModeButton(layout->require("infiniteSprite"),
                 [] { packageTransitionSceneObj::TransitionScene({}, "CombatScene"); });
    for (const std::string_view name : {"aboutSprite", "shopSprite", "mailSprite"})
        onTap(layout->require(name), kButtonPress, [] {});
}

void GameMainLayer::onModeButton(const Handle<Node>& button, std::function<void()> action) {
    // Shared on the heap because both handlers outlast this call, and the second must see what the
    // first wrote.
    const auto pressedAt = std::make_shared<Seconds>();
    const auto began = [button, pressedAt](const Touch&) {
        *pressedAt = Clock::current().uptime();
        button->run(act::scaleBy(kPressTime, *kButtonPress));
        playSound("test/sound/title.mp3");
        return true;
    };
    const auto ended = [this, button, pressedAt, action = std::move(action)](const Touch& touch) {
        button->run(act::scaleTo(kPressTime, kModeRestingScale));
        // The finger must still be on the button, and the pause is measured to the start of the
        // press, not to its end: after an action at 10 s, a press begun at 11.5 s does nothing
        // even if it is released at 13 s. Before the first action there is no pause to wait for.
        if (!button->hits(touch.location) || (lastAction_ && *pressedAt - *lastAction_ <= kPauseBetweenModes))
            return;
        lastAction_ = Clock::current().uptime();
        action();
    };
    ListenerUtil::addListentrTouchOneByOneOutEnd(*button, {.began = began, .ended = ended});
}

void GameMainLayer::offerRenaming(const Layout& layout) {
    const auto nameText = layout.require<Label>("nameText");
    const auto nameEdit = layout.require<TextField>("nameEdit");
    const auto showName = [nameText, nameEdit] {
        nameText->setText(player().getPlayerName());
        nameEdit->setText(player().getPlayerName());
        nameEdit->setEnabled(false);
    };
    showName();

    nameEdit->onEvent([nameEdit, showName](TextField::Event event) {
        if (event == TextField::Event::EditingBegan) {
            nameEdit->setText({});
        } else if (event == TextField::Event::EditingEnded) {
            // An empty entry leaves the old name, which `showName` then puts back before it locks
            // the field again.
            if (!nameEdit->text().empty())
                player().setPlayerName(nameEdit->text());
            showName();
        }
    });
    onTap(layout.require("changeNameSprite"), kButtonPress, [nameEdit] {
        nameEdit->setEnabled(true);
        nameEdit->beginEditing();
    });
}

} // namespace tarnvale
