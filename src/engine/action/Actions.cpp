/*
 * Builds the single actions from two helpers: `timed` turns the time spent into an eased fraction
 * for each frame, and `instant` acts once and is done. Two more stand on `timed`: `change` sets
 * values measured from a remembered start, while `along` adds just the difference since the last
 * frame, so that several moves can add up. What an action must remember between frames lives in
 * its mutable lambda.
 */
#include "engine/action/Actions.h"

#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/ProgressBar.h"

#include <utility>

namespace engine::act {
namespace {

/// `apply(node, t)` may keep state: each performance has its own copy.
template <class Apply>
Action timed(Seconds duration, Ease ease, Apply apply) {
    return Action::of([duration, ease, apply, elapsed = Seconds()](Action::Step& step) mutable {
        const bool finished = step.spend(elapsed, duration);
        // The last frame bypasses both the division and the easing, so `apply` ends on exactly 1
        // however the curve rounds. `towards` and `blink` compare with 1 and rely on this.
        apply(step.node, finished ? 1.f : eased(ease, float(elapsed / duration)));
        return finished;
    });
}

/// Reads a property as the action starts, and from then on hands `apply(node, start, t)` that value.
template <class Read, class Apply>
Action change(Seconds duration, Ease ease, Read read, Apply apply) {
    using Value = decltype(std::invoke(read, std::declval<Node&>()));
    return timed(duration, ease, [read, apply, start = std::optional<Value>()](Node& node, float t) mutable {
        // Filled once, at the first frame. Reading it again later would return what `apply` itself
        // has just set, and the change would run away from its path.
        if (!start)
            start = std::invoke(read, node);
        apply(node, *start, t);
    });
}

/// Like `mix`, but arrives exactly.
template <class Value>
Value towards(Value from, Value to, float t) {
    // In floats, `mix` at 1 can miss `to` by a rounding error, which would stay on the node and
    // build up over repeated actions.
    return t == 1 ? to : mix(from, to, t);
}

/// Moves the node by the changes of `offsetAt(t)`.
template <class Path>
Action along(Seconds duration, Ease ease, Path offsetAt) {
    // `covered` is the part of the path already added. For an offset of 100 and frames at 0.25,
    // 0.75 and 1, the node moves by 25, 50 and 25.
    return timed(duration, ease, [offsetAt, covered = Vec2()](Node& node, float t) mutable {
        const Vec2 offset = offsetAt(t);
        node.setPosition(node.position() + (offset - std::exchange(covered, offset)));
    });
}

template <class Effect>
Action instant(Effect effect) {
    // Returning true without spending time lets a sequence go on to its next action within the
    // same frame.
    return Action::of([effect](Action::Step& step) {
        effect(step.node);
        return true;
    });
}

} // namespace

Action tween(Seconds duration, std::function<void(Node&, float)> apply, Ease ease) {
    return timed(duration, ease, std::move(apply));
}

Action moveTo(Seconds duration, Vec2 position, Ease ease) {
    // Sets the position outright, so whatever another action adds meanwhile is lost at this one's
    // next frame.
    return change(duration, ease, &Node::position,
                  [position](Node& node, Vec2 start, float t) { node.setPosition(towards(start, position, t)); });
}

Action moveBy(Seconds duration, Vec2 offset, Ease ease) {
    return along(duration, ease, [offset](float t) { return offset * t; });
}

Action bezierTo(Seconds duration, Vec2 firstControl, Vec2 secondControl, Vec2 end, Ease ease) {
    // The node's own position is the first of the curve's four points. Halfway, the points weigh
    // 1/8, 3/8, 3/8 and 1/8; at 1 only `end` is left.
    return change(duration, ease, &Node::position, [=](Node& node, Vec2 start, float t) {
        const float rest = 1 - t;
        node.setPosition(start * (rest * rest * rest) + firstControl * (3 * rest * rest * t) +
                         secondControl * (3 * rest * t * t) + end * (t * t * t));
    });
}

Action jumpBy(Seconds duration, Vec2 offset, float height, int jumps) {
    return along(duration, Ease::Linear, [=](float t) {
        // `phase` runs from 0 to 1 within each jump, and the parabola peaks at 1 in its middle.
        // With two jumps of height 80, t = 0.25 is 80 up and t = 0.5 is back on the line; at 1 the
        // phase is 0 again, so the node lands on `offset`.
        const float phase = std::fmod(t * float(jumps), 1.f);
        return offset * t + Vec2{0, height * 4 * phase * (1 - phase)};
    });
}

Action scaleTo(Seconds duration, Vec2 scale, Ease ease) {
    return change(duration, ease, &Node::scale,
                  [scale](Node& node, Vec2 start, float t) { node.setScale(towards(start, scale, t)); });
}

Action scaleTo(Seconds duration, float scale, Ease ease) {
    return scaleTo(duration, {scale, scale}, ease);
}

Action scaleBy(Seconds duration, float factor, Ease ease) {
    // The factor applies to both axes of the starting scale: (2, 1) by 1.5 ends at (3, 1.5), and
    // is at (2.5, 1.25) halfway.
    return change(duration, ease, &Node::scale,
                  [factor](Node& node, Vec2 start, float t) { node.setScale(start * towards(1.f, factor, t)); });
}

Action rotateTo(Seconds duration, float degrees, Ease ease) {
    return change(duration, ease, &Node::rotation, [degrees](Node& node, float start, float t) {
        // `remainder` gives a difference from -180 to 180. From 350 to 10 it is 20, so the start
        // is taken as -10 and the node turns 20 degrees forward instead of 340 back.
        node.setRotation(towards(degrees - std::remainder(degrees - start, 360.f), degrees, t));
    });
}

Action rotateBy(Seconds duration, float degrees, Ease ease) {
    return timed(duration, ease, [degrees, last = 0.f](Node& node, float t) mutable {
        // Adds each frame's share to the current rotation and never wraps it, so 720 degrees makes
        // two full turns.
        node.setRotation(node.rotation() + degrees * (t - std::exchange(last, t)));
    });
}

Action turn(Seconds duration, float fromDegrees, float toDegrees, Ease ease) {
    // Both ends come from the caller; the turn that the node had before is not read, but replaced
    // at the first frame.
    return timed(duration, ease, [=](Node& node, float t) { node.setTurn(towards(fromDegrees, toDegrees, t)); });
}

Action fadeTo(Seconds duration, int opacity, Ease ease) {
    return change(duration, ease, &Node::opacity, [opacity](Node& node, float start, float t) {
        node.setOpacity(toChannel(mix(start, float(opacity), t)));
    });
}

Action fadeIn(Seconds duration, Ease ease) {
    return fadeTo(duration, 255, ease);
}

Action fadeOut(Seconds duration, Ease ease) {
    return fadeTo(duration, 0, ease);
}

Action tintTo(Seconds duration, Color color, Ease ease) {
    return change(duration, ease, &Node::color,
                  [color](Node& node, Color start, float t) { node.setColor(mix(start, color, t)); });
}

Action blink(Seconds duration, int blinks) {
    return timed(duration, Ease::Linear, [blinks](Node& node, float t) {
        // Each blink is hidden in its first half and shown in its second. The test for 1 is needed
        // because a whole number of blinks has no fraction there, which would leave the node
        // hidden.
        node.setVisible(t == 1 || std::fmod(t * float(blinks), 1.f) >= 0.5f);
    });
}

Action progressTo(Seconds duration, float percent, Ease ease) {
    // On a node of another type this throws `std::bad_cast`. `change` reads before it first
    // applies, so the `static_cast` below has already been checked.
    const auto read = [](Node& node) { return dynamic_cast<ProgressBar&>(node).percent(); };
    return change(duration, ease, read, [percent](Node& node, float start, float t) {
        static_cast<ProgressBar&>(node).setPercent(towards(start, percent, t));
    });
}

Action animate(const std::vector<std::string>& pictures, Seconds each) {
    std::vector<Action> steps;
    for (const std::string& name : pictures) {
        // The pictures are looked up while the action is being built, so playing it needs no
        // lookup by name.
        steps.push_back(instant([picture = SpriteFrameCache::current().get(name)](Node& node) {
            dynamic_cast<Sprite&>(node).setPicture(picture);
        }));
        // The last picture gets its delay too: three pictures at 0.1 s take 0.3 s before a
        // following action begins.
        steps.push_back(delay(each));
    }
    return sequence(std::move(steps));
}

Action call(std::function<void()> callback) {
    return instant([callback = std::move(callback)](Node&) { callback(); });
}

Action place(Vec2 position) {
    return instant([position](Node& node) { node.setPosition(position); });
}

Action show() {
    return instant([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

Action removeSelf() {
    return instant([](Node& node) { node.removeFromParent(); });
}

Action delay(Seconds duration) {
    return timed(duration, Ease::Linear, [](Node&, float) {});
}

} // namespace engine::act
