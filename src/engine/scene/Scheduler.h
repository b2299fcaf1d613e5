#pragma once

#include "engine/scene/Action.h"
#include "engine/system/Handle.h"
#include "engine/system/Service.h"

#include <cstdint>
#include <vector>

namespace engine {

/// An action or a timer under way on a node.
struct Performance {
    enum class Kind : std::uint8_t { Action, Timer };

    std::unique_ptr<Action::Run> run;
    std::uint64_t firstFrame;
    Kind kind;
    bool over = false;
};

/// Names an action or a timer that was started, so that it can be ended early. Dropping it ends nothing.
class Scheduled {
public:
    Scheduled() = default;
    explicit Scheduled(std::weak_ptr<Performance> performance) : performance_(std::move(performance)) {}

    bool active() const;
    /// Harmless when it is already over.
    void cancel();

private:
    std::weak_ptr<Performance> performance_;
};

/// Advances the actions and timers of the nodes on the stage. What is started during a frame begins in the next.
class Scheduler : public Service<Scheduler> {
public:
    void step(Seconds elapsed);

    /// How many actions and timers are under way on the stage.
    std::size_t size() const;

private:
    friend class Node;

    /// Returns whether the node has anything left to do.
    bool advance(Node& node, Seconds elapsed) const;

    std::vector<Handle<Node>> busy_;
    std::uint64_t frame_ = 0;
};

} // namespace engine
