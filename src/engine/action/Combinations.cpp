/*
 * Joins actions into one: `InTurn` performs its parts one after another, for `sequence`, `repeat`
 * and `forever`, and `Together` performs them side by side, for `spawn`. Both pass on
 * `step.remaining`, the unspent time of the frame, so a part that ends in mid-frame leaves the
 * rest to what follows. The resulting action holds just the parts; the progress lies in the run
 * made at each start.
 */
#include "engine/action/Actions.h"

namespace engine::act {
namespace {

using Parts = std::shared_ptr<const std::vector<Action>>;

/// Performs actions one after another, a number of times or for ever.
class InTurn final : public Action::Run {
public:
    InTurn(Parts parts, std::optional<int> rounds) : parts_(std::move(parts)), roundsLeft_(rounds) {}

    bool advance(Action::Step& step) override {
        // Several rounds may fit in one frame: repeating 0.1 s in a frame of 0.25 s completes two
        // and leaves the third half done. With no rounds left, or a count of zero or less, it ends
        // at once.
        for (bool wholeRound = false; !roundsLeft_ || *roundsLeft_ > 0; wholeRound = true) {
            const Seconds before = step.remaining;
            if (!finishRound(step))
                return false;
            // The first round of a call may be the tail of one begun in an earlier frame, so its
            // taking no time proves nothing. `wholeRound` holds the test back until a round has
            // run from its beginning.
            if (roundsLeft_)
                --*roundsLeft_;
            else if (wholeRound && step.remaining == before)
                return false; // Something that takes no time would be repeated until the end of time.
        }
        return true;
    }

private:
    bool finishRound(Action::Step& step) {
        for (; next_ < parts_->size(); ++next_) {
            if (step.interrupted())
                return false;
            // A part is started when its turn comes and kept across frames until it finishes, so
            // `next_` and `current_` mark where to resume.
            if (!current_)
                current_ = (*parts_)[next_].start();
            if (!current_->advance(step))
                return false;
            current_.reset();
        }
        next_ = 0;
        return true;
    }

    Parts parts_;
    std::optional<int> roundsLeft_;
    std::size_t next_ = 0;
    std::unique_ptr<Run> current_;
};

/// Performs actions at the same time.
class Together final : public Action::Run {
public:
    explicit Together(const std::vector<Action>& parts) {
        for (const Action& part : parts)
            runs_.push_back(part.start());
    }

    bool advance(Action::Step& step) override {
        const Seconds available = step.remaining;
        std::erase_if(runs_, [&](const auto& run) {
            // Every run gets the whole frame's time, not what its neighbour left over.
            Action::Step own{step.node, available, step.cancelled};
            const bool finished = !step.interrupted() && run->advance(own);
            // The longest run decides what is left. In a frame of 0.1 s, runs that need 0.02 and
            // 0.06 leave 0.08 and 0.04, so 0.04 is passed on.
            step.remaining = std::min(step.remaining, own.remaining);
            return finished;
        });
        return runs_.empty();
    }

private:
    std::vector<std::unique_ptr<Run>> runs_;
};

Action inTurn(std::vector<Action> actions, std::optional<int> rounds) {
    // All runs share one unchanging list of parts, so starting the action again does not copy
    // them.
    return Action([parts = std::make_shared<const std::vector<Action>>(std::move(actions)), rounds] {
        return std::make_unique<InTurn>(parts, rounds);
    });
}

} // namespace

Action sequence(std::vector<Action> actions) {
    return inTurn(std::move(actions), 1);
}

Action repeat(Action action, int times) {
    return inTurn({std::move(action)}, times);
}

Action forever(Action action) {
    return inTurn({std::move(action)}, std::nullopt);
}

Action spawn(std::vector<Action> actions) {
    return Action([actions = std::move(actions)] { return std::make_unique<Together>(actions); });
}

} // namespace engine::act
