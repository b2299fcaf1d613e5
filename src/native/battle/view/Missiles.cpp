/*
 * Draws the blows in flight, afresh for each frame. `follow` works out where a hazard is between
 * two steps of the model, projects that place to a point and moves the hazard's node there; ids
 * tie nodes to hazards from frame to frame.
 */
#include "native/battle/view/Missiles.h"

#include "native/battle/model/Stepper.h"
#include "native/battle/view/Projection.h"

namespace tarnvale::battle {
namespace {

using engine::mix;

constexpr float kHandHeight = 90;
constexpr float kArc = 260; ///< how high a lob rises for each second of its flight
constexpr float kSky = 620;

int headingOf(const Hazard& hazard) {
    return hazard.blow->travels() ? hazard.facing * directionOf(hazard.blow->range) : hazard.facing;
}

Place placeOf(const Hazard& hazard, float blend) {
    const Blow& blow = *hazard.blow;
    if (blow.delivery == Delivery::Rush)
        return between(hazard.owner->before, hazard.owner->place, blend);
    if (blow.delivery == Delivery::Shot)
        return {mix(hazard.lastX, hazard.x, blend), hazard.origin.depth, hazard.origin.height};

    // The share of the flight done at the drawn moment, which lies (1 - blend) of a step behind
    // the model. With a flight of 1 s, 0.25 s left and blend 1 it is 0.75, so a drop hangs at 620
    // * 0.25 = 155.
    const float way = std::clamp(1 - (hazard.timeLeft() + (1 - blend) * kStep) / blow.flight, 0.f, 1.f);
    if (blow.delivery == Delivery::Drop)
        return {.x = hazard.x, .height = kSky * (1 - way)};
    // The arc peaks halfway at kArc * flight, 130 for half a second, while the launch height
    // shrinks to 0 so that the lob ends on the ground.
    const float height = (hazard.origin.height + kHandHeight) * (1 - way) + 4 * kArc * blow.flight * way * (1 - way);
    return {mix(hazard.origin.x, hazard.x, way), hazard.origin.depth * (1 - way), height};
}

} // namespace

void Missiles::follow(std::span<const Hazard> hazards, float blend) {
    for (const Hazard& hazard : hazards) {
        if (!hazard.underWay || hazard.blow->missile.empty())
            continue;
        const engine::Vec2 point = pointOf(placeOf(hazard, blend));
        // A hazard skipped here is not asked for, so `dropAbsent` removes its node. Back on the
        // screen it gets a new one, and its sound is requested again.
        if (!scenery_.isOnScreen(point))
            continue;
        const auto launch = [&] {
            return scenery_.attach(scenery_.air(), scenery_.looks().effect(hazard.blow->missile), Effect::Life::Loop,
                                   headingOf(hazard), hazard.move->size);
        };
        missiles_.of(hazard.id, launch).placeAt(point);
    }
    missiles_.dropAbsent();
}

} // namespace tarnvale::battle
