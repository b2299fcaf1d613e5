/*
 * Points the player at one target of the screen below with a pulsing circle and a moving finger,
 * and waits for the touch that completes the step. onEnter() asks the host screen for the target
 * by name, scrolls it into view, and stores its rectangle in hitRect_ before listening. The touch
 * methods share off_, raised when a touch begins on the target, and switch passThrough() to decide
 * whether the screen below hears the touch as well. A completed step is saved by store(), except a
 * gem drag, which is saved when the gem is dropped on its destination.
 */
#include "app/layers/guide/NewbieGuideLayer.h"

#include "app/common/Hub.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/ScrollView.h"

namespace tarnvale {
namespace {

constexpr std::string_view kSheet = "resources/UI/UI_task.plist";
constexpr std::string_view kCircle = "UI_task_circle.png";
constexpr std::string_view kFinger = "UI_task_finger.png";

constexpr float kCircleScale = 2;
constexpr float kCirclePulse = 2.1f;
constexpr float kFingerScale = 0.8f;
constexpr float kFingerRise = 30;
constexpr Seconds kBeat = 0.5s;
/// A finger that points up stands this much nearer to the target than the circle's height.
constexpr float kUpwardGap = 10;

constexpr float kPromptBelow = 100;
constexpr TextStyle kPromptStyle{
    .fontSize = 32, .color = {80, 80, 80}, .outline = 3, .outlineColor = kPaper, .align = TextAlign::Centre};

constexpr int kCompositionTaps = 3;
/// Outside battle, a drag that began on the target reaches it for this many moves.
constexpr int kMovesThatReach = 3;

// The closing steps that do more than move the guide on.
constexpr int kHeroPoseChain = 2;
constexpr int kTrialsDoneChain = 18;

/// The whole row of a list that holds the target, so that scrolling to it shows the row's words too.
const Node& rowOf(const Node& target, const ScrollView& list) {
    // Climbs to the direct child of the list's inner node. If the climb ends without meeting that
    // node, the target itself is returned.
    const Node* row = &target;
    while (row->parent() && row->parent() != &list.inner())
        row = row->parent();
    return row->parent() ? *row : target;
}

} // namespace

Vec2 NewbieGuideLayer::shift(std::string_view state) {
    if (state == "plant")
        return {0, 60};
    if (state == "gem")
        return {45, 45};
    if (state == "getReward")
        return {50, 50};
    if (state == "treasure")
        return {0, -200};
    return {};
}

GuideHost* NewbieGuideLayer::host() const {
    return dynamic_cast<GuideHost*>(parent());
}

Vec2 NewbieGuideLayer::pointOf(Node& target, Vec2 shift) const {
    // The climb goes on past the first list, so a target in nested lists has each of them
    // scrolled, the innermost first. The point is worked out only afterwards, because scrolling
    // moves the target.
    for (Node* node = target.parent(); node; node = node->parent())
        if (auto* list = dynamic_cast<ScrollView*>(node);
            list && list->hearsTouches() && !list->boundsOnScreen().contains(target.screenPosition()))
            list->reveal(rowOf(target, *list));
    // The shift is in the target's own units, so that it lands on the same part of it however large the target or its
    // screen is shown.
    return fromScreen(target.toScreen(target.contentSize().at(target.anchor()) + shift));
}

void NewbieGuideLayer::onEnter() {
    SpriteFrameCache::current().addSheet(kSheet);
    const auto hub = Handle(parent()).as<Hub>();
    // Raised before the target is looked up, and lowered in touchEnded() when a touch is released
    // on the target.
    if (info_.type == GuideType::Hub && hub)
        hub->off = true;

    GuideHost* screen = host();
    const auto target = screen ? screen->guideTarget(info_.name) : nullptr;
    if (!target)
        return; // It neither blocks nor completes; the hub's guide hook stays silent until the hub is built anew.

    target_ = target;
    const Vec2 at = pointOf(*target, shift(info_.state));
    hitRect_ = Rect::around(at, target->contentSize());
    // The finger normally shares the circle's point. For a gem drag it stands at the destination
    // instead, and dropRect_ is set only if the host offers one; without it no drop completes the
    // step.
    Vec2 fingerAt = at;
    if (info_.text == "gemMove")
        if (const auto destination = screen->guideTarget(info_.name2)) {
            fingerAt = pointOf(*destination);
            dropRect_ = Rect::around(fingerAt, destination->contentSize());
        }
    showMark(at, fingerAt);
    showPrompt(at);
    keepPromptWithin(*target);

    // Touches are heard only from here on, so the touch methods can rely on hitRect_ and on a host
    // that knew the target.
    listener_ = &listen({.began = [this](const Touch& touch) { return touchBegan(touch); },
                         .moved = [this](const Touch&) { touchMoved(); },
                         .ended = [this](const Touch& touch) { touchEnded(touch); },
                         .cancelled = [this](const Touch&) { off_ = false; }});
    passThrough(combat_);
}

void NewbieGuideLayer::showMark(Vec2 circleAt, Vec2 fingerAt) {
    const auto circle = add<Sprite>(kCircle);
    circle->setName("circle");
    circle->setPosition(circleAt);
    circle->setScale(kCircleScale);
    circle->run(act::forever(act::sequence({act::scaleTo(kBeat, kCirclePulse), act::scaleTo(kBeat, kCircleScale)})));

    const auto finger = add<Sprite>(kFinger);
    finger->setName("finger");
    finger->setScale(kFingerScale);
    // The picture's tip is at the middle of its bottom edge.
    finger->setAnchor({0.5f, 0});
    const float circleHeight = circle->contentSize().height;
    float rise = kFingerRise;
    // For a circle 100 high, a finger pointing up stands 100 - 10 = 90 below the point and one
    // pointing down 50 above it. The rise changes sign with the rotation, so both first move away
    // from the target. The two moves cancel out, which keeps the finger from drifting.
    if (info_.top) {
        finger->setRotation(180);
        finger->setPosition(fingerAt - Vec2{0, circleHeight - kUpwardGap});
        rise = -rise;
    } else {
        finger->setPosition(fingerAt + Vec2{0, circleHeight / 2});
    }
    finger->run(act::forever(act::sequence({act::moveBy(kBeat, {0, rise}), act::moveBy(kBeat, {0, -rise})})));
}

void NewbieGuideLayer::showPrompt(Vec2 circleAt) {
    std::string_view text;
    if (info_.text == "gem")
        text = "点击可看属性";
    else if (info_.text == "gemMove")
        text = "将宝石移动到箭头指向的位置";
    else if (info_.text != "gemComp")
        return;
    // Only the three gem steps get this far; for the others prompt_ stays unset. The composition
    // label starts empty and gets its words from setCountdown().
    prompt_ = add<Label>(text, kPromptStyle);
    prompt_->setName("prompt");
    prompt_->setPosition(circleAt - Vec2{0, kPromptBelow});
    if (info_.text == "gemComp")
        setCountdown(kCompositionTaps);
}

void NewbieGuideLayer::keepPromptWithin(const Node& target) {
    const auto list = target.ancestor<ScrollView>();
    if (!prompt_ || !list)
        return;
    // Beside the list it would lie over the next panel's words.
    const Rect bounds = list->boundsOnScreen();
    const float left = fromScreen(bounds.origin()).x;
    const float room = fromScreen({bounds.right(), bounds.y}).x - left;
    // With the list's left edge at 100 and 300 of room, a prompt 400 wide is scaled to 0.75 and
    // centred at 250. One 200 wide keeps its size, and its centre is held between 200 and 300.
    const float width = prompt_->contentSize().width;
    if (width > room)
        prompt_->setScale(room / width);
    // Taking the smaller width keeps the lower bound of the clamp from passing the upper one.
    const float half = std::min(width, room) / 2;
    const Vec2 at = prompt_->position();
    prompt_->setPosition({std::clamp(at.x, left + half, left + room - half), at.y});
}

void NewbieGuideLayer::setCountdown(int left) {
    taps_ = left;
    prompt_->setText(fmt::format("请点击{}次", left));
}

bool NewbieGuideLayer::touchBegan(const Touch& touch) {
    if (hitRect_->contains(fromScreen(touch.location))) {
        passThrough(true);
        off_ = true;
    }
    // Claimed even off the target, so that a touch elsewhere belongs to the guide too; off_ tells
    // the later methods whether it began on the target.
    return true;
}

void NewbieGuideLayer::touchMoved() {
    if (!off_)
        return;
    if (moves_++ > kMovesThatReach)
        passThrough(combat_);
    // Has to follow the limit above: a dragged gem must reach the screen all the way to its
    // destination, and in the other order the limit would shut it off again.
    if (info_.text == "gemMove")
        passThrough(true);
}

void NewbieGuideLayer::touchEnded(const Touch& touch) {
    if (!off_)
        return;
    const Vec2 at = fromScreen(touch.location);
    if (hitRect_->contains(at)) {
        passThrough(true);
        if (info_.type == GuideType::Hub)
            if (const auto hub = Handle(parent()).as<Hub>())
                hub->off = false;
        // Starting from 3, the first tap shows 2 and the second shows 1; the third falls through
        // and completes the step.
        if (info_.text == "gemComp" && taps_ > 1) {
            setCountdown(taps_ - 1);
            return;
        }
        // Saving and refreshing come before the removal, since store() and host() find the hub and
        // the screen through this layer's parent.
        store();
        if (info_.text == "gemComp")
            host()->guideRefresh();
        // A gem let go where it started hasn't been moved, so the guide stays up for another try.
        if (info_.text == "gemMove")
            return;
        removeFromParent();
    } else {
        if (info_.text == "gemMove") {
            passThrough(true);
            if (dropRect_ && dropRect_->contains(at)) {
                prefs().setBool(kGemLessonKey, true);
                removeFromParent();
            }
            return;
        }
        // A release off the target is no completed tap, so the popups that the press brought up
        // are cleared away. Composition has only the tooltip, while the inlay screen also offers a
        // dragged picture.
        if (info_.text == "gem")
            removeGemPopups(true);
        if (info_.text == "gemComp") {
            removeGemPopups(false);
            passThrough(false);
            return;
        }
        passThrough(combat_);
    }
    off_ = false;
}

void NewbieGuideLayer::store() {
    if (info_.state == "ZB005")
        prefs().setBool(kZB005LessonKey, true);
    if (info_.state == "ZB004")
        prefs().setBool(kZB004LessonKey, true);
    // The two lesson flags above are set whatever the id; the guide's count moves on only at a
    // state of "end" that carries an id.
    if (info_.state != "end" || !info_.id)
        return;
    prefs().setInteger(kGuideCountKey, *info_.id);
    // The hub is looked for two levels up here, as the parent's parent, unlike in touchEnded(),
    // where the parent itself is the hub.
    if (*info_.id == kHeroPoseChain)
        if (Node* frame = parent(); frame && frame->parent())
            if (const auto hub = Handle(frame->parent()).as<Hub>())
                hub->heroPose();
    if (*info_.id == kTrialsDoneChain)
        prefs().setBool(kTrialsLessonKey, true);
}

void NewbieGuideLayer::removeGemPopups(bool dragIcon) {
    GuideHost* screen = host();
    for (const std::string_view name : {std::string_view("dragIcon"), std::string_view("gemDetails")}) {
        if (name == "dragIcon" && !dragIcon)
            continue;
        if (const auto popup = screen->guideTarget(name))
            popup->removeFromParent();
        // The name is withdrawn along with the node, so that a later lookup doesn't return a popup
        // already removed.
        screen->offerToGuide(std::string(name), nullptr);
    }
}

} // namespace tarnvale
