/*
 * Shows one plant, lets it fidget on a timer and reacts when a touch passes over it. harvest acts
 * by the plant's state: a growing plant only shakes, while a ripe or withered one is marked taken
 * and flies to the basket. taken_ then blocks further touches and fidgets until flyAway removes
 * the item.
 */
#include "app/objects/modes/PlantItem.h"

#include <fmt/format.h>

namespace tarnvale {
namespace {

/// Plots 1 to 13 lie at the back, 28 to 41 at the front.
int depthOf(int plotNumber) {
    // These depths stay below kFlightZ, so a plant in flight is drawn over the others.
    return plotNumber <= 13 ? 10 : plotNumber <= 27 ? 11 : 12;
}

int variantsOf(int type) {
    switch (type) {
    case 1: return 5;
    case 3: return 2;
    case 5: return 3;
    default: return 1;
    }
}

Action sway(float degrees, Seconds each) {
    return act::sequence({act::rotateTo(each, degrees, Ease::Out), act::rotateTo(each, -degrees, Ease::Out),
                          act::rotateTo(each, 0, Ease::Out)});
}

} // namespace

PlantItem& PlantItem::setParams(const Node& plot, PlantData& plant, const Node& basket, int plotNumber,
                                PlantGarden& garden) {
    plant_ = &plant;
    garden_ = &garden;
    basket_ = basket.position();
    plotNumber_ = plotNumber;
    setZ(depthOf(plotNumber));
    setPosition(plot.position());
    // Rolled once and kept, so showState changes the picture only when the plant's state has
    // changed.
    variant_ = dice().between(1, variantsOf(plant.getType()));
    showState();
    every(Seconds(dice().between(4, 10)), [this] { fidget(); });
    return *this;
}

void PlantItem::showState() {
    setPicture(fmt::format("{}_{}_{}.png", plant_->getID(), int(plant_->getState()), variant_));
}

void PlantItem::fidget() {
    if (taken_)
        return;
    // Rolls 1 and 4 both fall to the stretch, so it comes as often as the two sways together.
    switch (dice().between(1, 4)) {
    case 2: run(sway(7, 0.5s)); break;
    case 3: run(sway(-7, 0.5s)); break;
    default:
        run(act::sequence({act::scaleTo(1s, Vec2{0.8f, 1.1f}, Ease::Out), act::scaleTo(1s, Vec2{1, 1}, Ease::Out)}));
        break;
    }
    showState();
}

void PlantItem::harvest() {
    if (taken_)
        return;
    switch (plant_->getState()) {
    case PlantState::Growing:
        // Stopping a fidget halfway would leave the plant tilted or stretched, hence the reset.
        stopAllActions();
        setRotation(0);
        setScale(1);
        run(sway(dice().between(0, 1) ? 7.f : -7.f, 0.1s));
        playSound(KSOUND::PLANT1);
        break;
    case PlantState::Ripe:
        taken_ = true;
        playSound(KSOUND::PLANT2);
        garden_->harvest(*plant_);
        flyAway([this] { plant_->harvests(); });
        break;
    case PlantState::Withered:
        taken_ = true;
        playSound(KSOUND::PLANT3);
        flyAway([this] { plant_->shovel(); });
        break;
    }
}

void PlantItem::flyAway(std::function<void()> done) {
    stopAllActions();
    setRotation(0);
    setScale(1);
    setZ(kFlightZ);
    run(act::sequence({act::bezierTo(1s, basket_ + Vec2{150, 500}, basket_ + Vec2{120, 500}, basket_ + Vec2{0, -60}),
                       act::delay(0.2s), act::call([this, done = std::move(done)] {
                           // done and childRemove still need this item's fields, so the item
                           // leaves its parent last.
                           done();
                           garden_->childRemove(plotNumber_);
                           removeFromParent();
                       })}));
}

} // namespace tarnvale
