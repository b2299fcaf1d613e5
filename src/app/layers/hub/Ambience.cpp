/*
 * Starts the endless motion of the camp, adds one weather effect picked by chance, and answers
 * taps with sparks. The functions keep no state of their own; what they start belongs to the nodes
 * passed in. The tap handler holds a reference to the hub, so the hub must outlive the listener on
 * the ground.
 */
#include "app/layers/hub/Ambience.h"

#include "app/common/ListenerUtil.h"
#include "app/configs/ParticleFiles.h"
#include "engine/action/Actions.h"
#include "engine/animation/Particles.h"

namespace tarnvale {
namespace {

constexpr Seconds kBreath = 1s;
constexpr float kBobHeight = 10;
constexpr float kShrunk = 0.9f;
/// Rain is up to speed by the time it comes into view.
constexpr float kRainHeadroom = 150;

struct Spark {
    std::string_view file;
    float scale;
};

constexpr Spark kSparks[] = {{"resources/particle/tappar.plist", 2}, {"resources/particle/tappar1.plist", 2.1f}};

void loop(Layout& layout) {
    layout.play(0, layout.lastFrame(), Layout::Repeat::Loop);
}

} // namespace

void animateCamp(Layout& camp) {
    loop(camp);
    loop(*camp.require("sky")->add<Layout>("resources/csb/HubSky.csb"));
    // Up 10 in one second and down 10 in the next, so each round ends where it began and the
    // button doesn't drift.
    for (const char* button : {"equipbig", "skillbig"})
        camp.require(button)->run(act::forever(
            act::sequence({act::moveBy(kBreath, {0, kBobHeight}), act::moveBy(kBreath, {0, -kBobHeight})})));
    camp.require("rewardbig")
        ->run(act::forever(act::sequence({act::scaleTo(kBreath, kShrunk), act::scaleTo(kBreath, 1.f)})));
}

void addWeather(Node& hub) {
    const std::string_view weather = dice().pick(KPARTICLE_WNUM);
    // On a screen 960 high, rain starts at 1110 and other weather at 960.
    const float headroom = weather == KPARTICLE_W::RAIN ? kRainHeadroom : 0;
    hub.add<Particles>(weather)->setPosition({screenCentre().x, visibleSize().height + headroom});
}

void sparkleOnTap(Node& ground, Node& hub) {
    const auto sparkle = [&hub](const Touch& touch) {
        for (const auto& [file, scale] : kSparks) {
            const auto spark = hub.add<Particles>(file);
            spark->setPosition(touch.location);
            spark->setScale(scale);
        }
        playSound(KSOUND::BUTTONNORMAL);
    };
    ListenerUtil::addListentrTouchOneByOne(ground, {.began = claimTouch, .ended = sparkle});
}

} // namespace tarnvale
