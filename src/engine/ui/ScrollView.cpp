/*
 * Scrolls an inner node by a single offset, which moveTo turns into a position and announces.
 * Touches arrive through follow, which holds, drags and finally flings; update then advances
 * coasting or gliding once a frame. The motion state decides which of these is in charge. Handlers
 * run inside moveTo and springBack and may start another motion, so the state is settled before
 * they are called or checked again afterwards.
 */
#include "engine/ui/ScrollView.h"

#include <utility>

namespace engine {
namespace {

constexpr float kDragThreshold = 12;   // units a finger may wander and still tap
constexpr float kOverdragGive = 0.35f; // how much of a drag past an end is followed
constexpr float kWheelStep = 120;
constexpr float kRestingSpeed = 12;

// Rates of exponential decay, a second.
constexpr float kFriction = 3;
constexpr float kOverrunFriction = 30;
constexpr float kGlideRate = 14;
constexpr float kVelocityMemory = 25;

} // namespace

ScrollView::ScrollView(Direction direction) : direction_(direction), inner_(add<Node>()) {
    setAnchor({0, 0});
    setClips(true);
    listen({.wheel = [this](float notches) {
        if (isEnabled() && !finger_)
            turnWheel(notches);
    }});
    everyFrame([this](Seconds elapsed) { update(float(elapsed.count())); });
}

void ScrollView::setInnerSize(Size size) {
    // The size asked for is kept apart from the enlarged one, so that a view that grows and
    // shrinks again gets back its proper range.
    wantedSize_ = size;
    inner_->setContentSize({std::max(size.width, contentSize().width), std::max(size.height, contentSize().height)});
    glideTarget_ = withinRange(glideTarget_);
    moveTo(withinRange(offset_));
}

void ScrollView::jumpTo(float offset) {
    motion_ = finger_ ? motion_ : Motion::Resting;
    moveTo(withinRange(offset));
}

void ScrollView::glideTo(float offset) {
    motion_ = Motion::Gliding;
    glideTarget_ = withinRange(offset);
}

void ScrollView::reveal(const Node& descendant) {
    const Rect onScreen = descendant.boundsOnScreen();
    const Vec2 low = inner_->fromScreen(onScreen.origin());
    const Vec2 high = inner_->fromScreen({onScreen.right(), onScreen.top()});
    const float start = isVertical() ? inner_->contentSize().height - high.y : low.x;
    const float end = isVertical() ? inner_->contentSize().height - low.y : high.x;
    // With a view of 300 at offset 0, a descendant from 500 to 560 needs 560 - 300 = 260. One
    // longer than the view is shown from its start.
    jumpTo(std::min(start, std::max(offset_, end - along(contentSize()))));
}

void ScrollView::fling(float velocity) {
    motion_ = Motion::Coasting;
    velocity_ = velocity;
    if (offset_ != withinRange(offset_))
        springBack();
}

void ScrollView::turnWheel(float notches) {
    // A notch during a glide adds to the target, so two quick notches of -1 from 0 aim at 240.
    glideTo((motion_ == Motion::Gliding ? glideTarget_ : offset_) - notches * kWheelStep);
}

bool ScrollView::follow(TouchPhase phase, const Touch& touch) {
    if (phase == TouchPhase::Began && !finger_) {
        finger_ = touch.id;
        fingerAt_ = fingerOffset(touch.location);
        motion_ = Motion::Held;
        velocity_ = 0;
    }
    if (finger_ != touch.id)
        return false;

    if (phase == TouchPhase::Moved)
        drag(fingerOffset(touch.location));
    // Noted before fling changes the motion, so that the touch ending a drag still counts as a
    // drag and not as a tap.
    const bool dragged = motion_ == Motion::Dragged;
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
        finger_.reset();
        fling(velocity_);
    }
    return dragged;
}

float ScrollView::fingerOffset(Vec2 screen) const {
    const Vec2 local = fromScreen(screen);
    return isVertical() ? local.y : -local.x;
}

void ScrollView::drag(float fingerAt) {
    // fingerAt_ stays put below the threshold, so small movements add up until they reach it.
    if (motion_ != Motion::Dragged && std::abs(fingerAt - fingerAt_) < kDragThreshold)
        return;
    motion_ = Motion::Dragged;
    const float give = bounces_ ? kOverdragGive : 0;
    // Undoes the give to find how far the finger really is past the end: an offset of -35 stands
    // for -100. Another -20 makes -120, which is shown as -42.
    const float overdrag = bounces_ ? (offset_ - withinRange(offset_)) / give : 0;
    const float wanted = withinRange(offset_) + overdrag + fingerAt - std::exchange(fingerAt_, fingerAt);
    moveTo(mix(withinRange(wanted), wanted, give));
}

void ScrollView::update(float seconds) {
    if (motion_ == Motion::Dragged && seconds > 0) {
        // Recent frames weigh most, so a finger that rests before letting go flings slowly.
        velocity_ = mix((offset_ - offsetLastFrame_) / seconds, velocity_, std::exp(-kVelocityMemory * seconds));
    } else if (motion_ == Motion::Coasting) {
        coast(seconds);
    } else if (motion_ == Motion::Gliding) {
        const float left = (offset_ - glideTarget_) * std::exp(-kGlideRate * seconds);
        if (std::abs(left) < 0.5f)
            motion_ = Motion::Resting;
        // The motion is already Resting here, so a glide started by the handler is not
        // overwritten.
        moveTo(glideTarget_ + (motion_ == Motion::Resting ? 0 : left));
    }
    offsetLastFrame_ = offset_;
}

void ScrollView::coast(float seconds) {
    const float friction = offset_ == withinRange(offset_) ? kFriction : kOverrunFriction;
    const float before = std::exchange(velocity_, velocity_ * std::exp(-friction * seconds));
    // The exact distance covered under exponential decay, whatever the frame length: at friction
    // 3, a speed of 600 carries 200 units in all.
    const float next = offset_ + (before - velocity_) / friction;
    moveTo(bounces_ ? next : withinRange(next));
    // Coasting goes on unless the handler changed the motion, the speed ran low or an end cut the
    // step short.
    if (motion_ != Motion::Coasting || (std::abs(velocity_) > kRestingSpeed && offset_ == next))
        return;
    motion_ = Motion::Resting;
    if (offset_ != withinRange(offset_))
        springBack();
}

void ScrollView::springBack() {
    glideTo(offset_);
    announce(offset_ < 0 ? Event::BouncedAtStart : Event::BouncedAtEnd);
}

void ScrollView::moveTo(float offset) {
    const float hiddenHeight = inner_->contentSize().height - contentSize().height;
    // Offset 0 shows the top: with 500 units in a view of 300, y runs from -200 to 0.
    inner_->setPosition(isVertical() ? Vec2{0, offset - hiddenHeight} : Vec2{-offset, -hiddenHeight});
    if (std::exchange(offset_, offset) != offset)
        announce(Event::Scrolled);
}

void ScrollView::announce(Event event) {
    if (const auto handler = scrollHandler_)
        handler(event);
}

} // namespace engine
