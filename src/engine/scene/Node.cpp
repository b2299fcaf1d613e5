/*
 * Keeps the scene tree and each node's place, look, timers and listeners. Entering or leaving the
 * stage passes down the tree, children before the parent's own `onEnter` or `onExit`, and those
 * callbacks may change the tree, so the walks use copies and check again. Transforms and tints are
 * worked out from the parent down at each use rather than stored. Actions and timers are both
 * performances, which the scheduler advances while the node is on the stage.
 */
#include "engine/scene/Node.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/system/Error.h"

#include <cxxabi.h>

#include <limits>
#include <utility>

namespace engine {

Node::Node() = default;
Node::~Node() = default;

// The tree.

void Node::adopt(std::unique_ptr<Node> child) {
    Node& added = *child;
    added.parent_ = this;
    added.arrival_ = ++arrivals_;
    // While the list is sorted, its last child has the highest z, so only a lower newcomer spoils
    // the order; an equal z belongs at the end anyway.
    childrenUnsorted_ |= !children_.empty() && added.z_ < children_.back()->z_;
    children_.push_back(std::move(child));
    if (onStage_)
        added.enterStage();
}

void Node::removeFromParent() {
    // Comes before the parent is cleared, because `onExit` may still use it, and before the search
    // below, because `onExit` may change the siblings.
    leaveStage();
    // Its `onExit` may have removed it already.
    if (!parent_)
        return;
    auto& siblings = std::exchange(parent_, nullptr)->children_;
    const auto self = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    // Ownership passes to the director before the empty slot is erased, so this node outlives the
    // call.
    Director::current().discard(std::move(*self));
    siblings.erase(self);
}

void Node::removeAllChildren() {
    for (Node* child : children())
        child->removeFromParent();
}

const std::vector<std::unique_ptr<Node>>& Node::sortedChildren() const {
    // Sorting waits until someone needs the order, so many changes of z cost one sort. The arrival
    // number settles equal z, which `std::ranges::sort` alone would leave in no certain order.
    if (std::exchange(childrenUnsorted_, false))
        std::ranges::sort(children_, {}, [](const auto& child) { return std::pair(child->z_, child->arrival_); });
    return children_;
}

std::vector<Node*> Node::children() const {
    std::vector<Node*> nodes;
    nodes.reserve(children_.size());
    for (const auto& child : sortedChildren())
        nodes.push_back(child.get());
    return nodes;
}

Handle<Node> Node::childByName(std::string_view name) const {
    const auto found = std::ranges::find(sortedChildren(), name, &Node::name_);
    return found == children_.end() ? nullptr : found->get();
}

Handle<Node> Node::childByTag(int tag) const {
    const auto found = std::ranges::find(sortedChildren(), tag, &Node::tag_);
    return found == children_.end() ? nullptr : found->get();
}

Handle<Node> Node::find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    std::vector<const Node*> queue{this};
    // Goes breadth first, so a nearer match wins, and compares only children, so the node never
    // finds itself. For "a/b/c" it looks for "a", then asks that node for "b/c"; if that fails, no
    // other "a" is tried.
    for (std::size_t next = 0; next < queue.size(); ++next)
        for (const auto& child : queue[next]->sortedChildren()) {
            if (child->name_ == name)
                return slash == std::string_view::npos ? child.get() : child->find(path.substr(slash + 1));
            queue.push_back(child.get());
        }
    return nullptr;
}

std::string Node::nameOf(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    const std::string_view name = demangled ? demangled.get() : type.name();
    // Turns "engine::Label" into "Label". Without a colon, `rfind` gives `npos`, and adding 1
    // wraps to 0, which keeps the whole name.
    return std::string(name.substr(name.rfind(':') + 1));
}

void Node::refuse(std::string_view path, const std::type_info& wanted) const {
    throw Error("{} \"{}\" has no {} named \"{}\"", className(), name_, nameOf(wanted), path);
}

void Node::setZ(int z) {
    if (std::exchange(z_, z) != z && parent_)
        parent_->childrenUnsorted_ = true;
}

void Node::enterStage() {
    if (std::exchange(onStage_, true))
        return;
    // Picks up actions and timers that were scheduled before the node was on the stage.
    joinScheduler();
    // Any `onEnter` may remove a sibling, or this node.
    for (Node* child : children())
        if (onStage_ && child->parent_ == this)
            child->enterStage();
    if (onStage_) {
        entered_ = true;
        onEnter();
    }
}

void Node::leaveStage() {
    if (!std::exchange(onStage_, false))
        return;
    for (Node* child : children())
        child->leaveStage();
    // `entered_` pairs the callbacks: a node taken off while its children were still entering
    // never had `onEnter`, so it gets no `onExit`.
    if (std::exchange(entered_, false))
        onExit();
}

// Its place.

void Node::setContentSize(Size size) {
    // From here on `setNaturalSize` changes nothing, even if the size given equals the current
    // one.
    sizeGiven_ = true;
    if (std::exchange(size_, size) != size)
        onResize();
}

void Node::setNaturalSize(Size size) {
    if (!sizeGiven_ && std::exchange(size_, size) != size)
        onResize();
}

Transform Node::transformToParent() const {
    const Vec2 pivot = size_.at(anchor_);
    Transform transform = Transform::of(placedByCorner_ ? position_ + pivot : position_, rotation_, scale_);
    // Shifts the origin so that the pivot lands on the position. A node of 100 by 40, anchored at
    // its centre, at (200, 100) and scale 2 has its pivot at (50, 20) and its origin at (100, 60).
    transform.origin -= transform.direction(pivot);
    return transform;
}

Transform Node::transformToScreen() const {
    return parent_ ? parent_->transformToScreen() * transformToParent() : transformToParent();
}

Vec2 Node::fromScreen(Vec2 screen) const {
    // No point of the screen lies in a node that has been scaled to nothing.
    constexpr float kNowhere = std::numeric_limits<float>::lowest();
    const auto inverse = transformToScreen().inverse();
    return inverse ? *inverse * screen : Vec2{kNowhere, kNowhere};
}

bool Node::hits(Vec2 screen) const {
    // The node's own rectangle always counts, an ancestor's only if it clips.
    for (const Node* node = this; node; node = node->parent_)
        if ((node == this || node->clips_) && !node->localBounds().contains(node->fromScreen(screen)))
            return false;
    return true;
}

// Its look.

void Node::render(Renderer& renderer, const Placement& parent) const {
    if (!visible_ || color_.a == 0)
        return;
    const Placement own{parent.transform * transformToParent(), parent.tint * color_};
    // Children take on the opacity in either case, but the colour only if `tintsChildren_` is set:
    // under a half-transparent red node they are half transparent and otherwise keep the parent's
    // tint.
    const Placement inherited{own.transform, tintsChildren_ ? own.tint : parent.tint.withAlpha(own.tint.a)};
    const auto drawFlat = [&] {
        if (clips_)
            renderer.drawClipped(own.transform.bounds(localBounds()), [&] { drawTree(renderer, own, inherited); });
        else
            drawTree(renderer, own, inherited);
    };
    if (turn_ == 0)
        drawFlat();
    else
        renderer.drawTurned((own.transform * size_.at(anchor_)).x, turn_, drawFlat);
}

void Node::drawTree(Renderer& renderer, const Placement& own, const Placement& inherited) const {
    // One iterator serves both loops, split where z reaches 0. Drawing must not add or remove
    // children, which would invalidate it.
    auto child = sortedChildren().begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child)
        (*child)->render(renderer, inherited);
    draw(renderer, own);
    for (; child != children_.end(); ++child)
        (*child)->render(renderer, inherited);
}

// Time.

Scheduled Node::schedule(const Action& action, Performance::Kind kind) {
    performances_.push_back(
        std::make_shared<Performance>(Performance{action.start(), Scheduler::current().frame_ + 1, kind}));
    joinScheduler();
    return Scheduled(performances_.back());
}

void Node::joinScheduler() {
    // The flag is set only once the other conditions hold, and it keeps a node from being listed
    // twice.
    if (onStage_ && !performances_.empty() && !std::exchange(scheduled_, true))
        Scheduler::current().busy_.emplace_back(this);
}

void Node::stopAllActions() {
    // Only marks them, since this may be called from a running action; the scheduler erases them
    // after its walk.
    for (const auto& performance : performances_)
        performance->over |= performance->kind == Performance::Kind::Action;
}

bool Node::hasActions() const {
    return std::ranges::any_of(performances_, [](const auto& performance) {
        return performance->kind == Performance::Kind::Action && !performance->over;
    });
}

Scheduled Node::after(Seconds delay, std::function<void()> callback) {
    const auto wait = [delay, callback = std::move(callback), elapsed = Seconds()](Action::Step& step) mutable {
        const bool due = step.spend(elapsed, delay);
        if (due)
            callback();
        return due;
    };
    return schedule(Action::of(wait), Performance::Kind::Timer);
}

Scheduled Node::every(Seconds interval, std::function<void()> callback) {
    // With no interval the loop below would come due again without using up any time.
    if (interval <= 0s)
        throw std::logic_error("a timer needs an interval");
    const auto tick = [interval, callback = std::move(callback), elapsed = Seconds()](Action::Step& step) mutable {
        // A step of 25 ms with an interval of 10 ms fires twice and carries 5 ms over. Asking
        // about interruption before each round lets a callback stop the rest.
        while (!step.interrupted() && step.spend(elapsed, interval)) {
            elapsed = 0s;
            callback();
        }
        return false;
    };
    return schedule(Action::of(tick), Performance::Kind::Timer);
}

Scheduled Node::everyFrame(std::function<void(Seconds)> callback) {
    const auto update = [callback = std::move(callback)](Action::Step& step) {
        callback(step.remaining);
        return false;
    };
    return schedule(Action::of(update), Performance::Kind::Timer);
}

// Touches.

TouchListener& Node::listen(TouchListener listener) {
    // Each listener has its own allocation, so the reference stays valid when the vector grows.
    return *listeners_.emplace_back(std::make_unique<TouchListener>(std::move(listener)));
}

} // namespace engine
