/*
 * Advances the actions and timers of busy nodes once a frame. A node stays listed while it is on
 * the stage with performances left, even when paused; cancelling only marks a performance, and
 * `advance` erases it later.
 */
#include "engine/scene/Scheduler.h"

#include "engine/scene/Node.h"

namespace engine {

bool Scheduled::active() const {
    const auto performance = performance_.lock();
    return performance && !performance->over;
}

void Scheduled::cancel() {
    if (const auto performance = performance_.lock())
        performance->over = true;
}

void Scheduler::step(Seconds elapsed) {
    ++frame_;
    // Callbacks add to the list while it is walked, so it is walked by index.
    const std::size_t count = busy_.size();
    std::size_t kept = 0;
    for (std::size_t index = 0; index < count; ++index) {
        Node* node = busy_[index].get();
        if (!node || !(node->scheduled_ = advance(*node, elapsed)))
            continue;
        if (kept != index)
            busy_[kept] = std::move(busy_[index]);
        ++kept;
    }
    // Closes the gap before the nodes that joined during the walk: with 5 at first, 3 kept and 1
    // new, it erases places 3 and 4.
    busy_.erase(busy_.begin() + std::ptrdiff_t(kept), busy_.begin() + std::ptrdiff_t(count));
}

bool Scheduler::advance(Node& node, Seconds elapsed) const {
    auto& performances = node.performances_;
    // Size, stage and pause are read anew each round, since a callback may change them all.
    for (std::size_t index = 0; index < performances.size() && node.isOnStage() && !node.isPaused(); ++index) {
        Performance& performance = *performances[index];
        if (performance.over || performance.firstFrame > frame_)
            continue;
        Action::Step step{node, elapsed, performance.over};
        if (performance.run->advance(step))
            performance.over = true;
    }
    std::erase_if(performances, [](const auto& performance) { return performance->over; });
    return node.isOnStage() && !performances.empty();
}

std::size_t Scheduler::size() const {
    std::size_t count = 0;
    for (const Handle<Node>& node : busy_)
        count += node ? node->performances_.size() : 0;
    return count;
}

} // namespace engine
