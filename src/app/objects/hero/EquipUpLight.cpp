/*
 * Plays a timed flight over a darkened screen: a light and a ringed picture at the centre travel
 * to the target and fade, then the layer removes itself.
 */
#include "app/objects/hero/EquipUpLight.h"

namespace tarnvale {
namespace {

constexpr Color kDark{0, 0, 0, 180};

} // namespace

void EquipUpLight::onCreate() {
    add<Layer>(kDark)->setContentSize(visibleSize());
    shieldTouches();
    if (sounds_)
        playSound(KSOUND::GEM);
    const Vec2 centre = screenCentre();
    const auto light = add<Sprite>("gem_light.png");
    light->setPosition(centre);
    light->setScale(0);
    const auto circle = add<Sprite>("UI_gemlable_bg.png");
    circle->setPosition(centre);
    const auto picture = circle->add<Sprite>(picture_);
    picture->setPosition(circle->contentSize().centre());
    picture->setScale(scale_);
    light->run(act::sequence(
        {act::scaleTo(0.5s, 1.f), act::rotateTo(2s, 180), act::moveTo(0.5s, target_), act::fadeOut(0.5s)}));
    // The 2.5s wait equals the light's scaling and turning, 0.5s + 2s, so both set off for the
    // target together.
    circle->run(act::sequence({act::delay(2.5s), act::moveTo(0.5s, target_), act::fadeOut(0.5s)}));
    run(act::sequence({act::delay(3.5s), act::removeSelf()}));
}

} // namespace tarnvale
