// The named ways in which one scene gives way to the next.
#pragma once

#include "engine/scene/DrawNode.h"
#include "engine/scene/Layer.h"

#include <span>

namespace tarnvale {

/// What a transition moves. Before each frame the stencil is cleared.
struct TransitionStage {
    engine::Node& leaving;     ///< The picture of the old scene, which lies over the new one.
    engine::Node& arriving;    ///< The new view.
    engine::DrawNode& stencil; ///< Rubs the old picture out, as far as it is opaque.
    engine::Layer& curtain;    ///< Over both; clear at first.
    engine::Size screen;
};

struct Transition {
    /// Sets the stage for the moment `t`, from 0 to 1.
    using Effect = std::function<void(const TransitionStage&, float t)>;

    std::string_view name;
    Effect effect;
    bool arrivesOnTop = false;
};

std::span<const Transition> TransitionList();

} // namespace tarnvale
