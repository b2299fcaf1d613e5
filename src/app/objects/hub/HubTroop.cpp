/*
 * Shows the first troop of the player's corps list, either at its post at once or walking in from
 * the left. Both ways replace the old figure first and finish in takePost, which starts the
 * waiting pose and the lights.
 */
#include "app/objects/hub/HubTroop.h"

#include "app/common/Figures.h"
#include "engine/action/Actions.h"
#include "engine/animation/Particles.h"

namespace tarnvale {
namespace {

constexpr float kOffScreenX = -50;
constexpr Seconds kWalkTime = 1.5s;
constexpr Vec2 kLightsPosition{0, 50};

} // namespace

bool HubTroop::stand() {
    if (!replaceFigure())
        return false;
    takePost();
    return true;
}

void HubTroop::walkIn(std::function<void()> onArrival) {
    if (!replaceFigure())
        return;
    soldier->setPosition({kOffScreenX, post_.y});
    soldier->setAnimation("walk", {.loop = true});
    soldier->run(act::sequence(
        {act::moveTo(kWalkTime, post_), act::call([this] { takePost(); }), act::call(std::move(onArrival))}));
}

bool HubTroop::replaceFigure() {
    removeAllChildren();
    const std::vector<std::string> slotted = player().getCorpsList();
    auto figure = slotted.empty() ? nullptr : spineCreateFunc(slotted.front());
    // The old figure is gone by now, so a false result leaves the post empty; walkIn then never
    // runs onArrival.
    if (!figure)
        return false;
    soldier = addChild(std::move(figure));
    soldier->setName("soldier");
    return true;
}

void HubTroop::takePost() {
    soldier->setPosition(post_);
    soldier->setAnimation("wait", {.loop = true});
    soldier->add<Particles>("resources/particle/soldier.plist")->setPosition(kLightsPosition);
}

} // namespace tarnvale
