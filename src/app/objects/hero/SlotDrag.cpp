/*
 * Turns touches on a covering node into a drag of the icon onto a slot, or into a tap. The four
 * handlers share one DragState: the start of a touch picks drag, tap or neither, moves update the
 * target or call off the tap, and the end acts on what is left. A set picture means that a drag is
 * under way.
 */
#include "app/objects/hero/SlotDrag.h"

#include "engine/animation/Particles.h"

namespace tarnvale {
namespace {

constexpr Size kDraggedSize{92, 92};
constexpr float kDraggedFrameScale = 1.2f;
constexpr int kDraggedZ = 1000;
constexpr std::string_view kIntensify = "resources/particle/intensify.plist";

struct DragState {
    SlotDragParams params;
    TouchListener* listener = nullptr;
    Handle<Node> picture;
    std::optional<int> target;
    bool tapping = false;
};

Handle<Node> makeDragPicture(Node& screen, std::string_view picture, Vec2 at) {
    const auto icon = screen.add<Sprite>(picture);
    icon->setContentSize(kDraggedSize);
    icon->setZ(kDraggedZ);
    icon->setPosition(screen.fromScreen(at));
    const auto frame = icon->add<Sprite>("UI_itembg2.png");
    frame->setPosition(kDraggedSize.centre());
    frame->setScale(kDraggedFrameScale);
    return icon;
}

void follow(DragState& state, Vec2 finger) {
    Node& screen = *state.params.screen;
    state.picture->setPosition(screen.fromScreen(finger));
    // The target is sought around the finger, in a box of 92 by 92, not around the picture. A
    // picture that has snapped to a slot therefore comes loose once the finger moves far enough
    // away.
    state.target = state.params.rack->targetFor(Rect::around(finger, kDraggedSize));
    if (state.target)
        state.picture->setPosition(screen.fromScreen(state.params.rack->button(*state.target).screenPosition()));
}

void stopDragging(DragState& state) {
    if (state.picture)
        state.picture->removeFromParent();
    state.picture = nullptr;
    state.target.reset();
    // Swallowing is on only during a drag; left on, it would keep later touches from the list
    // below.
    state.listener->swallow = false;
}

} // namespace

void attachSlotDrag(Node& layer, SlotDragParams params) {
    // Each handler holds a copy of this pointer, so the state lives as long as they do.
    const auto state = std::make_shared<DragState>(DragState{.params = std::move(params)});
    const auto began = [state](const Touch& touch) {
        state->tapping = false;
        const SlotDragParams& p = state->params;
        if (p.window && !p.window->hits(touch.location))
            return false;
        if (p.icon && p.icon->isShown() && p.icon->hits(touch.location)) {
            // A touch on the shown icon does not become a tap: if it cannot be dragged it is
            // turned away here, before tapArea is asked.
            if (!p.canDrag() || !p.screen)
                return false;
            state->picture = makeDragPicture(*p.screen, p.picture(), p.icon->screenPosition());
            state->listener->swallow = true;
            return true;
        }
        state->tapping = p.tapArea(touch.location);
        return state->tapping;
    };
    // The limit itself cancels: at 10, the tenth move ends the tap, and it does not come back
    // within the same touch. A drag has no such limit.
    const auto moved = [state](const Touch& touch) {
        if (state->picture)
            follow(*state, touch.location);
        else if (touch.moves >= state->params.cancellingMoves)
            state->tapping = false;
    };
    const auto ended = [state](const Touch&) {
        // Both values are taken before stopDragging(), which clears them. A drag that ends over no
        // slot then does nothing more.
        const std::optional<int> target = state->target;
        const bool dragged = bool(state->picture);
        stopDragging(*state);
        if (dragged && target)
            state->params.drop(*target);
        else if (!dragged && state->tapping)
            state->params.tap();
        state->tapping = false;
    };
    const auto cancelled = [state](const Touch&) {
        stopDragging(*state);
        state->tapping = false;
    };
    // The handlers were made before the listener existed, so they reach it through the state,
    // which gets its address here.
    state->listener =
        &layer.listen({.began = began, .moved = moved, .ended = ended, .cancelled = cancelled, .swallow = false});
}

void updateParticle(Node& icon) {
    const auto burst = icon.add<Particles>(kIntensify);
    burst->setPosition(icon.contentSize().centre());
}

} // namespace tarnvale
