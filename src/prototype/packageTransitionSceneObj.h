// Changing the scene through a named transition.
#pragma once

#include "app/common/Services.h"
#include "packages/mvc/ViewBase.h"

namespace tarnvale::packageTransitionSceneObj {

/// Builds the view "app.views." + `viewName`. Throws `Error`, naming it, when there is none.
std::unique_ptr<ViewBase> revertScene(std::string_view viewName);

/// Replaces the running scene by one that holds `view`: at once when `transitionName` is not in `TransitionList`.
/// The view hears no touch until the transition is over.
void TransitionScene(std::string_view transitionName, std::unique_ptr<Layer> view, Seconds duration = 1s);

inline void TransitionScene(std::string_view transitionName, std::string_view viewName, Seconds duration = 1s) {
    TransitionScene(transitionName, revertScene(viewName), duration);
}

} // namespace tarnvale::packageTransitionSceneObj
