#include "app/layers/guide/NewbieGuideLayer.h"
#include "engine/ui/ScrollView.h"
#include "playtest/Commands.h"
#include "playtest/Target.h"

#include <vector>

namespace playtest {
namespace {

using namespace engine;

// `press` has a finger of its own, so that the other commands can be used while it is down.
constexpr int kFinger = 0;
constexpr int kPressingFinger = 1;
constexpr int kDragMoves = 20;

/// A target, or X and Y.
Vec2 takePoint(Words& words) {
    if (words.nextIsNumber())
        return {float(words.number()), float(words.number())};
    const std::string target = words.raw();
    if (const auto point = touchPoint(requireTarget(target)))
        return *point;
    throw Error("{} is out of view", target);
}

void touch(Session& session, TouchPhase phase, Vec2 point, int finger = kFinger) {
    Input::current().touch(phase, finger, point);
    session.frame();
}

void hold(Session& session, Vec2 point, Seconds duration) {
    touch(session, TouchPhase::Began, point);
    session.wait(duration);
    touch(session, TouchPhase::Ended, point);
}

/// One finger down at the first point, along each leg to the next, and up at the last.
void drag(Session& session, const std::vector<Vec2>& path) {
    touch(session, TouchPhase::Began, path.front());
    for (std::size_t leg = 1; leg < path.size(); ++leg)
        for (int move = 1; move <= kDragMoves; ++move)
            touch(session, TouchPhase::Moved, mix(path[leg - 1], path[leg], float(move) / kDragMoves));
    touch(session, TouchPhase::Ended, path.back());
}

TextReceiver& textBeingEdited() {
    if (const auto receiver = Input::current().focus())
        return *receiver;
    throw Error("nothing is being edited");
}

/// Usually on something that listens, since most of a screen does not.
Vec2 randomPoint(RandomStream& random) {
    std::vector<Vec2> points;
    for (const Node* node : shownNodes(Director::current().scene()))
        if (const auto point = node->listens() ? touchPoint(*node) : std::nullopt)
            points.push_back(*point);
    if (!points.empty() && random.chance(0.8f))
        return random.pick(points);
    return visibleSize().at({random.uniform(), random.uniform()});
}

void monkey(Session& session, Words& words) {
    RandomStream& random = session.random();
    for (int left = words.integer(); left > 0; --left) {
        const Vec2 point = randomPoint(random);
        const float roll = random.uniform();
        if (roll < 0.7f)
            hold(session, point, 0s);
        else if (roll < 0.85f)
            drag(session, {point, randomPoint(random)});
        else
            session.wait(Seconds(random.uniform(0.05f, 1.5f)));
    }
}

void reveal(Session& session, Words& words) {
    const Node& node = requireTarget(words.raw());
    const auto view = node.ancestor<ScrollView>();
    if (!view)
        throw Error("it is not in anything that scrolls");
    view->reveal(node);
    session.frame();
}

/// The front-most step of the guide that points at something.
tarnvale::NewbieGuideLayer& shownGuideStep() {
    tarnvale::NewbieGuideLayer* front = nullptr;
    for (Node* node : shownNodes(Director::current().scene()))
        if (auto* step = dynamic_cast<tarnvale::NewbieGuideLayer*>(node); step && step->target())
            front = step;
    if (!front)
        throw Error("the guide points at nothing");
    return *front;
}

/// Does what the guide's finger asks, through the same touches as `tap` and `drag`: it taps the marked target, or
/// drags the gem onto its socket. It fails when the mark is not on the part of its target that can be seen.
void follow(Session& session, Words&) {
    const tarnvale::NewbieGuideLayer& step = shownGuideStep();
    const Vec2 at = step.toScreen(step.hitRect()->centre());
    const Node& target = *step.target();
    if (const auto seen = seenBounds(target); !seen || !seen->contains(at))
        throw Error("the guide marks ({:.0f}, {:.0f}), off its target {}", at.x, at.y, target.name());
    if (const auto drop = step.dropRect())
        drag(session, {at, step.toScreen(drop->centre())});
    else
        hold(session, at, 0s);
}

} // namespace

Commands inputCommands() {
    return {
        {"tap", [](Session& session, Words& words) { hold(session, takePoint(words), 0s); }},
        {"hold",
         [](Session& session, Words& words) {
             const Vec2 point = takePoint(words);
             hold(session, point, words.seconds());
         }},
        {"drag",
         [](Session& session, Words& words) {
             std::vector<Vec2> path{takePoint(words)};
             do
                 path.push_back(takePoint(words));
             while (!words.empty());
             drag(session, path);
         }},
        {"press",
         [](Session& session, Words& words) { touch(session, TouchPhase::Began, takePoint(words), kPressingFinger); }},
        {"release",
         [](Session& session, Words& words) { touch(session, TouchPhase::Ended, takePoint(words), kPressingFinger); }},
        {"reveal", reveal},
        {"type",
         [](Session& session, Words& words) {
             textBeingEdited().insertText(words.text());
             session.frame();
         }},
        {"erase",
         [](Session& session, Words& words) {
             for (int left = words.integer(); left > 0; --left)
                 textBeingEdited().pressKey(EditKey::Backspace);
             session.frame();
         }},
        {"monkey", monkey},
        {"follow", follow},
    };
}

} // namespace playtest
