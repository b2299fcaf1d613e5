#pragma once

#include "app/common/Ui.h"
#include "engine/animation/Skeleton.h"

namespace tarnvale {

/// The first troop of the battle slots, on guard before its tent.
class HubTroop : public Node {
public:
    /// `post` is where it stands.
    explicit HubTroop(Vec2 post) : post_(post) {}

    /// Puts it at its post, in place of the one shown. Returns false when the slots are empty.
    bool stand();
    /// The same, but it walks there from the left. With empty slots nothing happens.
    void walkIn(std::function<void()> onArrival);

private:
    bool replaceFigure();
    void takePost();

    Vec2 post_;
    Handle<Skeleton> soldier;
};

} // namespace tarnvale
