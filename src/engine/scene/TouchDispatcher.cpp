/*
 * Routes touches and wheel turns to the listeners of a scene, gathered from front to back into a
 * list before any handler runs. The start of a touch is offered down that list until a claimant
 * swallows it, and the claims are kept under the finger's id. Later events of that finger go to
 * its claimants alone, until it is lifted or cancelled.
 */
#include "engine/scene/TouchDispatcher.h"

#include "engine/scene/Director.h"

namespace engine {
namespace {

// Asked anew for each hearer, because an earlier handler may have removed the node or made the
// director leave the scene.
bool hears(const Handle<Node>& node) {
    return node && node->hearsTouches() && !Director::current().isLeaving();
}

} // namespace

void TouchDispatcher::dispatch(Node& scene, const Input::TouchEvent& event) {
    if (event.phase == TouchPhase::Began)
        return begin(scene, fingers_[event.id] = {{event.id, event.location, event.location, event.location}});

    const auto finger = fingers_.find(event.id);
    if (finger == fingers_.end())
        return;
    Touch& touch = finger->second.touch;
    // The old location must be saved first, so that handlers can tell the step from `previous` to
    // `location`.
    touch.previous = touch.location;
    touch.location = event.location;
    touch.moves += event.phase == TouchPhase::Moved;
    follow(finger->second, event.phase);
    if (event.phase != TouchPhase::Moved)
        fingers_.erase(finger);
}

void TouchDispatcher::dispatch(Node& scene, const Input::WheelEvent& event) {
    std::vector<Hearer> hearers;
    gatherFrontToBack(scene, hearers);
    std::vector<const Node*> covering;
    for (const Hearer& hearer : hearers) {
        const TouchListener* listener = hearer.listener;
        if (!hears(hearer.node) || !hearer.node->isShown() || !hearer.node->hits(event.location))
            continue;
        // The first wheel listener that is hit ends the search even when it is covered, so the
        // turn never passes through to a list further back.
        if (listener->wheel) {
            // A list's own rows and buttons do not cover it.
            if (std::ranges::all_of(covering, [&](const Node* node) { return node->isWithin(*hearer.node); }))
                listener->wheel(event.notches);
            return;
        }
        if (listener->began && listener->swallow)
            covering.push_back(hearer.node.get());
    }
}

// Children at z 0 or above lie in front of their parent, the others behind it: with children at z
// -1, 0 and 2 the order is 2, 0, the node itself, -1.
void TouchDispatcher::gatherFrontToBack(Node& node, std::vector<Hearer>& hearers) {
    const auto& children = node.sortedChildren();
    auto child = children.rbegin();
    for (; child != children.rend() && (*child)->z() >= 0; ++child)
        gatherFrontToBack(**child, hearers);
    for (std::size_t count = node.listeners_.size(); count > node.firstListener_; --count)
        hearers.push_back({&node, node.listeners_[count - 1].get()});
    for (; child != children.rend(); ++child)
        gatherFrontToBack(**child, hearers);
}

void TouchDispatcher::begin(Node& scene, Finger& finger) {
    std::vector<Hearer> hearers;
    gatherFrontToBack(scene, hearers);
    for (const Hearer& hearer : hearers) {
        const TouchListener* listener = hearer.listener;
        if (!hears(hearer.node) || !listener->began || !listener->began(finger.touch))
            continue;
        finger.claims.push_back(hearer);
        if (listener->swallow)
            return;
    }
}

void TouchDispatcher::follow(const Finger& finger, TouchPhase phase) {
    bool swallowed = false;
    // `begin` stops at a claimant that swallows, so claims follow one only if it did not swallow
    // then. Should it start to swallow later, those behind it get no more moves, and a cancel
    // instead of an end.
    for (const Hearer& claim : finger.claims) {
        const TouchListener* listener = claim.listener;
        if (!claim.node || !claim.node->isOnStage() || Director::current().isLeaving())
            continue;

        // Whoever claimed a touch learns that it is over, so that nothing stays pressed.
        const bool reached = !swallowed && claim.node->hearsTouches();
        if (phase == TouchPhase::Moved && !reached)
            continue;
        const auto& handler = phase == TouchPhase::Moved              ? listener->moved
                              : phase == TouchPhase::Ended && reached ? listener->ended
                                                                      : listener->cancelled;
        if (handler)
            handler(finger.touch);
        swallowed |= reached && listener->swallow;
    }
}

} // namespace engine
