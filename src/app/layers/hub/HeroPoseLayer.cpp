/*
 * Shows the hero enlarged before swinging rays, with a pose and a sound, until a tap removes the
 * layer.
 */
#include "app/layers/hub/HeroPoseLayer.h"

#include "app/common/Figures.h"
#include "engine/action/Actions.h"

namespace tarnvale {
namespace {

constexpr float kHeroScale = 1.5f;
constexpr float kSwingDegrees = 80;
constexpr Seconds kSwingTime = 2s;

} // namespace

void HeroPoseLayer::onCreate() {
    const auto rays = loadLayout("resources/csb/HeroPoseLayer.csb")->require("rays");
    rays->run(act::forever(
        act::sequence({act::rotateBy(kSwingTime, kSwingDegrees), act::rotateBy(kSwingTime, -kSwingDegrees)})));

    const auto hero = addChild(createHero());
    hero->setPosition(screenCentre() - Vec2{0, rays->contentSize().height / 3});
    hero->setScale(kHeroScale);
    hero->setAnimation("shengji2");
    hero->addAnimation("shengji2");
    playSound(KSOUND::WEAPON_FEATURE);

    onTap(this, kNoPress, [this] {
        // The sound is played by the audio system, not by this layer, so it is stopped by hand
        // before the layer goes.
        Audio::current().stopSound(KSOUND::WEAPON_FEATURE);
        removeFromParent();
    });
}

} // namespace tarnvale
