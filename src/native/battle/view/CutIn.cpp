/*
 * Builds a banner whose parts all run on one `duration`: the figure crosses from the left, the two
 * labels from the right, and the whole node fades in, holds, fades out and removes itself. The
 * duration must be longer than two sweeps, 0.32 s, or the drift has no time left.
 */
#include "native/battle/view/CutIn.h"

#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"

namespace tarnvale::battle {
namespace {

using namespace engine;

constexpr Seconds kSweep = 0.16s;
constexpr Color kDusk{20, 10, 16, 150};
constexpr Color kInk = Color::hex(0x2a1718);
constexpr TextStyle kStrikeStyle{.fontSize = 88, .color = Color::hex(0xffdf7a), .outline = 6, .outlineColor = kInk};
constexpr TextStyle kNameStyle{.fontSize = 38, .color = Color::hex(0xf5eddb), .outline = 4, .outlineColor = kInk};
constexpr float kGeneralSize = 1.9f;
constexpr float kOffstage = 700;
constexpr float kDrift = 36;

/// Rushes in from one side, drifts past `place`, and rushes out on the other.
void sweep(Node& node, Vec2 place, int direction, Seconds duration) {
    const Vec2 way(float(direction), 0);
    node.setPosition(place - way * kOffstage);
    // For 2 s this is 0.16 s in, 1.68 s of drift and 0.16 s out.
    node.run(
        act::sequence({act::moveTo(kSweep, place - way * kDrift, Ease::SineOut),
                       act::moveTo(duration - 2 * kSweep, place), act::moveBy(kSweep, way * kOffstage, Ease::SineIn)}));
}

} // namespace

CutIn::CutIn(const Fighter& general, std::string_view skeleton, const EffectRow& banner, Seconds duration) {
    setPosition(visibleSize().at({0.5f, 0.56f}));
    // Undoes the node's own offset, so the position must be set first.
    add<Layer>(kDusk)->setPosition(-position());
    add<Effect>(banner, Effect::Life::Once);

    const auto figure = add<Skeleton>(skeleton);
    figure->setScale(kGeneralSize);
    const Seconds impact = figure->eventTime("special", "hit").value_or(duration);
    // Stretches the animation so that its hit falls 0.32 s before the end, just ahead of the rush
    // out. A hit at 0.84 s in a 2 s banner plays at half speed.
    figure->setAnimation("special", {.speed = impact / (duration - 2 * kSweep)});
    sweep(*figure, {-230, -170}, 1, duration);
    sweep(*add<Label>(general.name, kNameStyle), {190, 66}, -1, duration);
    sweep(*add<Label>(general.strike->name, kStrikeStyle), {190, -14}, -1, duration);

    setOpacity(0);
    run(act::sequence(
        {act::fadeIn(kSweep / 2), act::delay(duration - 1.5 * kSweep), act::fadeOut(kSweep), act::removeSelf()}));
}

} // namespace tarnvale::battle
