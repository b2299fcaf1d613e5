#include "app/common/Dialog.h"
#include "app/layers/guide/NewbieGuideLayer.h"
#include "engine/scene/Director.h"
#include "engine/ui/ScrollView.h"
#include "playtest/Commands.h"
#include "playtest/Target.h"

#include <fmt/format.h>

#include <array>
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

// The controls that lead back towards the camp: home buttons first, then those that close a page or a box, then the
// pause button, behind which a battle is left. The opening's name is rolled and confirmed.
constexpr std::array kWaysBack{"close_button",
                               "gohomeButton",
                               "win_home_button",
                               "win_home_button_mode",
                               "lose_home_button",
                               "closeSprite",
                               "close",
                               "Close",
                               "backButton",
                               "back_button",
                               "back_sprite",
                               "diagram_close_13",
                               "ui_pause_button",
                               "dice",
                               "sure"};
constexpr int kUsualStepsHome = 150;

/// The camp is in front when nothing stands over it and the scene is not about to change.
bool atHub() {
    if (Director::current().isLeaving() || !findTarget("GameMainScene"))
        return false;
    const std::vector<Node*> shown = shownNodes(Director::current().scene());
    return std::ranges::none_of(shown, [](Node* node) { return dynamic_cast<tarnvale::LayerObj*>(node); });
}

struct WayBack {
    const Node* node;
    Vec2 point;
};

/// The front-most shown way back, other than those `tried`: a control that leads back, a box's own close button, or
/// the guide's pointer, which outside battle lets nothing behind it be touched. In battle the pointer lets every
/// touch through, and is passed over.
std::optional<WayBack> wayBack(const std::vector<const Node*>& tried) {
    const bool inBattle = findTarget("MapScene") != nullptr;
    std::vector<WayBack> ways;
    const auto add = [&](const Node* node) {
        if (const auto point = touchPoint(*node); point && node->listens() && node->isOnStage())
            ways.push_back({node, *point});
    };
    for (Node* node : shownNodes(Director::current().scene())) {
        if (const auto* dialog = dynamic_cast<const tarnvale::Dialog*>(node); dialog && dialog->close)
            add(dialog->close.get());
        if (std::ranges::find(kWaysBack, node->name()) != kWaysBack.end())
            add(node);
        if (const auto* guide = dynamic_cast<tarnvale::NewbieGuideLayer*>(node); guide && guide->hitRect() && !inBattle)
            ways.push_back({guide, guide->transformToScreen() * guide->hitRect()->centre()});
    }
    // std::views::reverse would do, but clang-tidy cannot read it with this standard library.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (auto way = ways.rbegin(); way != ways.rend(); ++way)
        if (std::ranges::find(tried, way->node) == tried.end())
            return *way;
    return std::nullopt;
}

/// Taps its way back to the camp, as a player would: following the guide, with the way-back controls, and by tapping
/// beside what waits for a tap to go away or turning the page of what has pages. Fails when that takes more than the
/// steps given.
void home(Session& session, Words& words) {
    const int steps = words.empty() ? kUsualStepsHome : int(words.integer());
    std::vector<const Node*> tried;
    for (int step = 0; step < steps; ++step) {
        if (atHub())
            return;
        // Every third step, or when no way back is left to try, turns a page, taps beside the middle of the screen
        // (which also reads on) or taps its foot: what stands in front may hide the ways found.
        const auto way = step % 3 == 2 ? std::nullopt : wayBack(tried);
        if (Director::current().isLeaving())
            session.wait(0.5s);
        else if (way)
            hold(session, way->point, 0s);
        else if (step % 9 == 2)
            drag(session, {visibleSize().at({0.8f, 0.5f}), visibleSize().at({0.2f, 0.5f})});
        else
            hold(session, visibleSize().at(step % 9 == 5 ? Vec2{0.5f, 0.04f} : Vec2{0.72f, 0.5f}), 0s);
        if (way)
            tried.push_back(way->node);
        else
            tried.clear();
        session.wait(0.5s);
    }
    if (atHub())
        return;
    std::vector<std::string> pages;
    for (const Node* node : shownNodes(Director::current().scene()))
        if (dynamic_cast<const tarnvale::LayerObj*>(node))
            pages.push_back(node->className());
    throw Error("the camp is not reached after {} steps; shown: {}", steps, fmt::join(pages, " "));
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
        {"home", home},
        {"follow", follow},
    };
}

} // namespace playtest
