/*
 * Builds the hero's figure with a crown above it and sets the crown from the VIP level; dress has
 * to run before showVip, which uses the sprite made there.
 */
#include "app/objects/hub/HubHero.h"

#include "app/common/Figures.h"
#include "app/objects/hub/PlayerCard.h"
#include "engine/animation/Particles.h"

namespace tarnvale {
namespace {

/// From the top of the figure, whose height depends on what he wears.
constexpr Vec2 kCrownOffset{4, 10};

} // namespace

void HubHero::dress() {
    removeAllChildren();
    heroAnim = addChild(createHero());
    heroAnim->setAnimation("wait", {.loop = true});

    // The crown hangs on the figure, so removeAllChildren drops both when he is dressed again.
    vipSprite = heroAnim->add<Sprite>(vipCrownPicture(1));
    vipSprite->setName("vipSprite");
    vipSprite->setPosition(kCrownOffset + Vec2{0, heroAnim->bounds().top()});
    vipSprite->add<Particles>("resources/particle/huangguan.plist")->setPosition(vipSprite->contentSize().centre());
    showVip();
}

void HubHero::showVip() {
    const int vip = player().getVip();
    vipSprite->setVisible(vip > 0);
    if (vip > 0)
        vipSprite->setPicture(vipCrownPicture(vip));
}

} // namespace tarnvale
