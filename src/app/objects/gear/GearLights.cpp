/*
 * Plays a timed animation over a darkened screen: a light swells and turns at the centre, then
 * flies to the target together with the picture on its dish. The two run as separate sequences
 * that keep step by their durations alone, and the layer then removes itself.
 */
#include "app/objects/gear/GearLights.h"

namespace tarnvale {
namespace {

constexpr Color kDarkening = Color::hex(0x000000).withAlpha(180);
constexpr Seconds kSwell = 0.5s;
constexpr Seconds kTurn = 2s;
constexpr Seconds kFlight = 0.5s;
constexpr Seconds kFade = 0.5s;
constexpr float kTurnTo = 180;

} // namespace

FlyInLight::FlyInLight(Show show) : Layer(kDarkening), show_(std::move(show)) {}

void FlyInLight::onCreate() {
    setContentSize(visibleSize());
    shieldTouches(*this);
    const Vec2 centre = fromScreen(screenCentre());
    const Vec2 target = fromScreen(show_.target);
    const auto flyAndFade = [&] { return act::sequence({act::moveTo(kFlight, target), act::fadeOut(kFade)}); };

    const auto light = add<Sprite>("gem_light.png");
    light->setPosition(centre);
    light->setScale(0);
    light->run(act::sequence({act::scaleTo(kSwell, 1), act::rotateTo(kTurn, kTurnTo), flyAndFade()}));

    const auto dish = add<Sprite>("UI_gemlable_bg.png");
    dish->setPosition(centre);
    const auto picture = dish->add<Sprite>(show_.picture);
    picture->setPosition(dish->contentSize().centre());
    picture->setScale(show_.scale);
    // Waits out the swell and the turn, 0.5 + 2 = 2.5 s, so that the dish sets off with the light.
    dish->run(act::sequence({act::delay(kSwell + kTurn), flyAndFade()}));

    // kLength is the sum 0.5 + 2 + 0.5 + 0.5; change it along with the durations above.
    run(act::sequence({act::delay(kLength), act::removeSelf()}));
}

EquipUpLight::EquipUpLight(std::string_view path, Vec2 target)
    : FlyInLight({fmt::format("{}.png", path), target, 0.9f}) {}

void EquipUpLight::onCreate() {
    FlyInLight::onCreate();
    playSound(KSOUND::GEM);
}

GemCompLight::GemCompLight(std::string_view gemId, Vec2 target)
    : FlyInLight({fmt::format("{}.png", gemId), target, 0.6f}) {}

} // namespace tarnvale
