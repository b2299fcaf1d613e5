#pragma once

#include "app/common/Ui.h"
#include "engine/animation/Skeleton.h"

namespace tarnvale {

/// The hero as he stands on the hub, under his VIP crown. The node's position is that of his feet.
class HubHero : public Node {
public:
    /// Builds him anew from what he wears.
    void dress();
    void showVip();

private:
    Handle<Skeleton> heroAnim;
    Handle<Sprite> vipSprite;
};

} // namespace tarnvale
