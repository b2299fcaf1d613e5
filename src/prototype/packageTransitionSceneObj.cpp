/*
 * Changes scenes by building the next one at once and laying a picture of the old one over or
 * under its view. An overlay in the new scene holds that picture, clipped by a stencil, while a
 * tween hands each moment to the chosen effect. When the time is up the view is put back to its
 * plain state and the overlay goes, taking the old scene with it.
 */
#include "prototype/packageTransitionSceneObj.h"

#include "app/common/Screens.h"
#include "engine/scene/ClippingNode.h"
#include "prototype/SceneStill.h"
#include "prototype/Transitions.h"

namespace tarnvale::packageTransitionSceneObj {
namespace {

/// Undoes whatever a transition has done to the view.
void settle(Node& view) {
    view.setVisible(true);
    view.setAnchor(kAnchorCentre);
    view.setPosition({});
    view.setScale(1.f);
    view.setRotation(0);
    view.setTurn(0);
    view.setDeaf(false);
}

void changeThrough(const Transition& transition, std::unique_ptr<Layer> view, Seconds duration) {
    auto scene = create<Scene>();
    const auto arriving = scene->addChild(std::move(view));
    arriving->setDeaf(true);

    const auto overlay = scene->addChild(create<Node>(), arriving->z() + (transition.arrivesOnTop ? -1 : 1));
    auto ownedStencil = create<DrawNode>();
    // The reference stays good after the pointer is handed on, since the node itself does not
    // move; the clipping node owns it from then on.
    DrawNode& stencil = *ownedStencil;
    const auto leaving =
        overlay->add<ClippingNode>(std::move(ownedStencil), ClippingNode::Keep::Outside)->add<SceneStill>();
    const TransitionStage stage{*leaving, *arriving, stencil, *overlay->add<Layer>(), visibleSize()};

    const auto show = [stage, effect = transition.effect](Node&, float t) {
        stage.stencil.clear();
        effect(stage, t);
    };
    // Sets the stage before the tween's first step, so that the new view is not seen for a moment
    // in its finished place.
    show(*overlay, 0);
    // Removal comes last because the overlay that goes is the node running this sequence.
    overlay->run(
        act::sequence({act::tween(duration, show), act::call([arriving] { settle(*arriving); }), act::removeSelf()}));

    Director::current().replaceScene(std::move(scene),
                                     [leaving](std::unique_ptr<Scene> old) { leaving->keep(std::move(old)); });
}

} // namespace

std::unique_ptr<ViewBase> revertScene(std::string_view viewName) {
    const std::string path = "app.views." + std::string(viewName);
    if (!ScreenRegistry::current().has(path))
        throw Error("there is no view {}", viewName);
    if (path == kLoadingScene.path)
        return makeScreen(kLoadingScene, {});
    return makeScreen(ScreenId<LoadingTarget>{path});
}

void TransitionScene(std::string_view transitionName, std::unique_ptr<Layer> view, Seconds duration) {
    const auto transitions = TransitionList();
    const auto transition = std::ranges::find(transitions, transitionName, &Transition::name);
    if (transition == transitions.end())
        Director::current().replaceSceneWith(std::move(view));
    else
        changeThrough(*transition, std::move(view), duration);
}

} // namespace tarnvale::packageTransitionSceneObj
