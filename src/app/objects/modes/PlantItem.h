#pragma once

#include "app/common/Ui.h"
#include "native/db/PlantData.h"

namespace tarnvale {

/// What a plant asks of the garden that it stands in.
class PlantGarden {
public:
    /// A ripe plant has been taken, and is on its way to the basket.
    virtual void harvest(PlantData& plant) = 0;
    /// The plant has reached the basket, and its plot is free.
    virtual void childRemove(int plotNumber) = 0;

protected:
    virtual ~PlantGarden() = default;
};

/// One plant on its plot. It fidgets now and then, and shows its state anew each time.
class PlantItem : public Sprite {
public:
    static constexpr int kFlightZ = 13;

    PlantItem() : Sprite("PG001_1_1.png") { setAnchor({0.5f, 0}); }

    PlantItem& setParams(const Node& plot, PlantData& plant, const Node& basket, int plotNumber, PlantGarden& garden);
    /// A touch passes over it.
    void harvest();

    PlantData& plant() const { return *plant_; }
    bool isTaken() const { return taken_; }

private:
    void showState();
    void fidget();
    /// To the basket, and then `done`.
    void flyAway(std::function<void()> done);

    PlantData* plant_ = nullptr;
    PlantGarden* garden_ = nullptr;
    Vec2 basket_;
    int plotNumber_ = 0;
    int variant_ = 1;
    bool taken_ = false;
};

} // namespace tarnvale
