#pragma once

#include "engine/scene/Node.h"

#include <map>

namespace tarnvale {

/// A screen on which the newbie guide can point at widgets, which it knows by the names in its table.
class GuideHost {
public:
    /// Empty when the screen offers nothing under that name, or no longer has it.
    engine::Handle<engine::Node> guideTarget(std::string_view name) const {
        const auto found = targets_.find(name);
        return found == targets_.end() ? nullptr : found->second;
    }

    /// An empty handle takes the offer back.
    void offerToGuide(std::string name, engine::Handle<engine::Node> widget) {
        targets_[std::move(name)] = std::move(widget);
    }

    /// The guide has seen a step done that the screen may follow with another.
    virtual void guideRefresh() {}

protected:
    virtual ~GuideHost() = default;

private:
    std::map<std::string, engine::Handle<engine::Node>, std::less<>> targets_;
};

} // namespace tarnvale
