// The vocabulary of timed actions:
//
//     node->run(act::sequence({act::moveBy(0.8s, {0, 80}, Ease::SineOut), act::fadeOut(0.2s), act::removeSelf()}));
//
// An action reads what it starts from when its turn comes, not when it is made.
#pragma once

#include "engine/scene/Node.h"
#include "engine/system/Easing.h"

namespace engine::act {

/// Calls `apply` each frame with how far the time has come, ending with exactly 1.
Action tween(Seconds duration, std::function<void(Node&, float t)> apply, Ease ease = Ease::Linear);

// Moving. The `By` forms add to whatever else moves the node.
Action moveTo(Seconds duration, Vec2 position, Ease ease = Ease::Linear);
Action moveBy(Seconds duration, Vec2 offset, Ease ease = Ease::Linear);
/// Along a cubic Bezier curve whose points are given in the parent's coordinates.
Action bezierTo(Seconds duration, Vec2 firstControl, Vec2 secondControl, Vec2 end, Ease ease = Ease::Linear);
Action jumpBy(Seconds duration, Vec2 offset, float height, int jumps = 1);

// Scaling and turning.
Action scaleTo(Seconds duration, Vec2 scale, Ease ease = Ease::Linear);
Action scaleTo(Seconds duration, float scale, Ease ease = Ease::Linear);
Action scaleBy(Seconds duration, float factor, Ease ease = Ease::Linear);
/// The shorter way round.
Action rotateTo(Seconds duration, float degrees, Ease ease = Ease::Linear);
Action rotateBy(Seconds duration, float degrees, Ease ease = Ease::Linear);
/// Like a book's page: see `Node::turn`.
Action turn(Seconds duration, float fromDegrees, float toDegrees, Ease ease = Ease::Linear);

// Colour.
Action fadeTo(Seconds duration, int opacity, Ease ease = Ease::Linear);
Action fadeIn(Seconds duration, Ease ease = Ease::Linear);
Action fadeOut(Seconds duration, Ease ease = Ease::Linear);
Action tintTo(Seconds duration, Color color, Ease ease = Ease::Linear);
/// Hides and shows the node `blinks` times, and leaves it visible.
Action blink(Seconds duration, int blinks);

/// For a `ProgressBar`.
Action progressTo(Seconds duration, float percent, Ease ease = Ease::Linear);
/// For a `Sprite`: shows each picture for `each`, and stays on the last.
Action animate(const std::vector<std::string>& pictures, Seconds each);

// These take no time.
Action call(std::function<void()> callback);
Action place(Vec2 position);
Action show();
Action hide();
Action removeSelf();

// Putting actions together.
Action delay(Seconds duration);
Action sequence(std::vector<Action> actions);
/// All at once; it ends with the longest.
Action spawn(std::vector<Action> actions);
Action repeat(Action action, int times);
Action forever(Action action);

} // namespace engine::act
