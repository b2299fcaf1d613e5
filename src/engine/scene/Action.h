#pragma once

#include "engine/system/Time.h"

#include <functional>
#include <memory>

namespace engine {

class Node;

/// A description of something that happens to a node over time. It is a value: it can be copied, combined and run
/// on any number of nodes. engine/action/Actions.h has the vocabulary.
class Action {
public:
    /// The part of a frame that an action has still to use. What one action leaves goes to the next, which is why
    /// nothing depends on the frame rate.
    struct Step {
        Node& node;
        Seconds remaining;
        const bool& cancelled;

        /// Whether a callback has just ended the action or taken its node off the stage.
        bool interrupted() const;
        /// Moves `elapsed` on towards `duration` as far as the time reaches. Returns whether it got there.
        bool spend(Seconds& elapsed, Seconds duration);
    };

    /// One performance of an action.
    class Run {
    public:
        virtual ~Run() = default;
        /// Returns true when it has finished.
        virtual bool advance(Step& step) = 0;
    };

    /// An action whose every performance is a fresh copy of `advance`, a `bool(Step&)` that keeps its own state.
    template <class Advance>
    static Action of(Advance advance) {
        struct CopyRun final : Run {
            explicit CopyRun(const Advance& original) : copy(original) {}
            bool advance(Step& step) override { return copy(step); }
            Advance copy;
        };
        return Action([advance = std::move(advance)] { return std::make_unique<CopyRun>(advance); });
    }

    using Starter = std::function<std::unique_ptr<Run>()>;
    explicit Action(Starter starter) : starter_(std::move(starter)) {}

    std::unique_ptr<Run> start() const { return starter_(); }

private:
    Starter starter_;
};

} // namespace engine
