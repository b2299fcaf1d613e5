#pragma once

#include "app/common/Ui.h"
#include "engine/animation/Skeleton.h"

namespace tarnvale {

/// The general of the first queue, who stands facing the hero, or lies flat when there is nothing to eat.
class HubGeneral : public Node {
public:
    /// `post` is where he stands.
    HubGeneral(Vec2 post, std::function<void()> onTapped) : post_(post), onTapped_(std::move(onTapped)) {}

    /// Puts this general at the post, in place of the one shown.
    void stand(std::string_view id);
    /// The same, but he walks there from the right, and cannot be tapped until he has arrived.
    void walkIn(std::string_view id, std::function<void()> onArrival);
    void dismiss();
    /// Has him stand or lie, as the provender allows.
    void showHunger();

private:
    bool replaceFigure(std::string_view id);
    void takePost();

    Vec2 post_;
    std::function<void()> onTapped_;
    Handle<Skeleton> famousMan_;
    Handle<Sprite> shadow_;
    Handle<Node> famousLayer_; ///< Where he can be tapped.
};

} // namespace tarnvale
