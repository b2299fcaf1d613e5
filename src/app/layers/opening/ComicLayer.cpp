/*
 * Plays two comic pages as sequences of steps run by the layer, with a tap to move on when a page
 * has finished. The step builders do part of their work at once: while a sequence is being built,
 * they read places from the layout and put the panels at their starting points, and the actions
 * they return do the moving later. Panels and captions run their own actions, while the layer's
 * sequence waits out the time given for each step. `flag` joins the two sides: the last step of a
 * page sets it, and a tap uses it up.
 */
#include "app/layers/opening/ComicLayer.h"

#include "app/objects/opening/Blinking.h"

namespace tarnvale {
namespace {

constexpr float kPageWidth = 1334;
constexpr float kEntranceScale = 2;
constexpr Seconds kShakeMove = 0.05s;
constexpr Vec2 kSideways{-20, 0};
constexpr Vec2 kUpAndDown{0, 20};

/// Has `node` perform `action`, and waits the `duration` that it takes.
Action perform(const Handle<Node>& node, Seconds duration, Action action) {
    // The node runs the action by itself, so the layer's sequence does not see it end, and
    // `duration` has to match it. With 0s the next step starts alongside the action.
    return act::sequence({act::call([node, action = std::move(action)] { node->run(action); }), act::delay(duration)});
}

Action sound(std::string_view file) {
    return act::call([file] { playSound(file); });
}

} // namespace

void ComicLayer::onCreate() {
    loadLayout("resources/csb/ComicLayer.csb");
    const float widthShare = visibleSize().width / kPageWidth;
    // The background follows the width both ways, but the pages are never enlarged: a width of 667
    // gives both 0.5, and 2668 gives the background 2 and the pages 1.
    require("comicbg")->setScale(widthShare);
    require("pages")->setScale(std::min(widthShare, 1.f));
    continueSprite = require("text12");
    onTap(this, kNoPress, [this] { tapped(); });
    playPageOne();
}

void ComicLayer::playPageOne() {
    run(act::sequence({
        strikeFirstPanel(),
        slamDown("comic2"),
        shake("comic2", kSideways),
        keepMoving("text3", {act::rotateTo(0.1s, 15), act::rotateTo(0.1s, -15)}),
        slamDown("comic3"),
        shake("comic3", kSideways),
        keepMoving("text4", {act::scaleTo(0.2s, {1, 1.4f}), act::scaleTo(0.2s, 1)}),
        slamDown("comic4"),
        shake("comic4", kSideways),
        keepMoving("text5", {act::rotateBy(0.5s, 360)}),
        slamDown("comic5"),
        keepMoving("text6", {act::moveBy(0.3s, {20, 0}), act::moveBy(0.3s, {-20, 0})}),
        waitForTap(State::PageOneDone),
    }));
}

void ComicLayer::playPageTwo() {
    require("page1")->removeFromParent();
    require("page2")->setVisible(true);
    // Building these steps moves the five panels off the screen within this same call, so the page
    // made visible above does not show them in place first.
    run(act::sequence({
        slideIn("comic6", From::Below),
        popUp("text8"),
        shake("comic6", kUpAndDown),
        slideIn("comic7", From::Above, time / 2),
        shake("comic7", kUpAndDown),
        slideIn("comic8", From::Below),
        popUp("text9"),
        shake("comic8", kUpAndDown),
        slideIn("comic9", From::Above),
        shake("comic9", kUpAndDown),
        act::delay(1s),
        slideIn("comic10", From::Below),
        popUp("text10"),
        popUp("text11"),
        shake("comic10", kUpAndDown),
        waitForTap(State::PageTwoDone),
    }));
}

void ComicLayer::tapped() {
    // Reading the state and resetting it in one step makes a tap in the middle of a page, or a
    // second tap on a finished one, find `Playing` and do nothing.
    const State tappedIn = std::exchange(flag, State::Playing);
    if (tappedIn == State::PageOneDone) {
        continueSprite->stopAllActions();
        continueSprite->setVisible(false);
        playPageTwo();
    } else if (tappedIn == State::PageTwoDone) {
        sendEvent(Observer::loginLayer_actFourFinish);
        removeFromParent();
    }
}

// The first panel has the middle of the page to itself until the lightning has found it.
Action ComicLayer::strikeFirstPanel() {
    const auto panel = require("comic1");
    const auto fly = require("fly");
    const Vec2 corner = panel->position();
    const Vec2 window = fly->position();
    // `corner` has to be read before this. `slamDown` below then finds the panel in the middle and
    // takes that as its place, so the panel shrinks from double size without travelling.
    panel->setPosition(panel->parent()->contentSize().centre());
    fly->setPosition(window + visibleSize().centre() * 1.25f);

    return act::sequence({
        slamDown("comic1"),
        sound(KSOUND::THROUGH),
        perform(fly, 1s, act::sequence({act::show(), act::moveTo(1s, window, Ease::SineIn)})),
        sound(KSOUND::DROPDOWN),
        popUp("text2"),
        popUp("text7"),
        perform(panel, time, act::moveTo(time, corner, Ease::SineInOut)),
    });
}

Action ComicLayer::slamDown(std::string_view panelName) {
    const auto panel = require(panelName);
    const Vec2 place = panel->position();
    panel->setPosition(panel->parent()->contentSize().centre());
    panel->setScale(kEntranceScale);
    return perform(panel, time, act::spawn({act::show(), act::scaleTo(time, 1, Ease::In), act::moveTo(time, place)}));
}

Action ComicLayer::slideIn(std::string_view panelName, From from, Seconds duration) {
    const auto panel = require(panelName);
    // Far enough to be off the screen even where the page is shrunk.
    const Vec2 away{0, float(from) * 1.25f * visibleSize().height};
    // At a height of 800, `From::Below` gives an `away` of (0, -1000): the panel starts 1000 lower
    // and moves by +1000 to its place.
    panel->setPosition(panel->position() + away);
    return perform(panel, duration, act::moveBy(duration, -away, Ease::Out));
}

Action ComicLayer::shake(std::string_view panelName, Vec2 swing) {
    const Action thereAndBack = act::sequence({act::moveBy(kShakeMove, swing), act::moveBy(kShakeMove, -swing)});
    // Two rounds of two moves take 4 * 0.05s = 0.2s, and as `swing` and `-swing` cancel out, the
    // panel ends where it began.
    return perform(require(panelName), 4 * kShakeMove, act::repeat(thereAndBack, 2));
}

Action ComicLayer::popUp(std::string_view caption) {
    const auto node = require(caption);
    node->setScale(0.4f);
    // The wait is 0s, so captions listed one after the other pop up together, while the next step
    // is already running.
    return perform(node, 0s, act::sequence({act::show(), act::scaleTo(time, 1, Ease::BackOut)}));
}

Action ComicLayer::keepMoving(std::string_view caption, std::vector<Action> motion) {
    // The motion has no end to wait for, hence 0s.
    return perform(require(caption), 0s, act::forever(act::sequence(std::move(motion))));
}

Action ComicLayer::waitForTap(State done) {
    return act::call([this, done] {
        flag = done;
        startBlinking(*continueSprite);
    });
}

} // namespace tarnvale
