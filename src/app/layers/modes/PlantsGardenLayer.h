#pragma once

#include "app/common/LayerObj.h"
#include "app/objects/modes/PlantItem.h"

#include <array>

namespace tarnvale {

/// The garden: seven kinds of plants grow on 41 plots, also while it is closed, and a swipe over them takes the ripe
/// ones to the basket and clears the withered.
class PlantsGardenLayer : public LayerObj, public PlantGarden {
public:
    static constexpr int kPlots = 41;
    static constexpr int kTypes = 7;

    PlantsGardenLayer() { setName("PlantsGardenLayer"); }

    void updateValue() override;
    void harvest(PlantData& plant) override;
    void childRemove(int plotNumber) override;

    int tickCount() const { return tick_; }

protected:
    void onCreate() override;
    void onEnter() override;
    void onExit() override;

private:
    void growWhileAway(std::int64_t entered);
    void onTick();
    void place(PlantData& plant);
    void touchPlants(Vec2 point);
    void buySpeed();
    int cycleOf(int type) const;

    Handle<Layout> layout_;
    struct PlantType {
        std::string id;
        int cap;
    };
    std::vector<PlantType> templates_;
    std::array<Handle<Node>, kPlots> plots_;
    std::array<Handle<PlantItem>, kPlots> plotTable_;
    std::array<Handle<Node>, 10> stars_;
    Handle<Node> basket_;
    Handle<Node> basketFront_;
    Handle<Label> countText_;
    Handle<Node> plus_;
    Handle<PlantItem> taskObject_;
    Scheduled tickTimer_;
    int tick_ = 0;
    Amount harvestSum_ = 0;
    bool counterIdle_ = true;
};

/// What the garden is and how it works, over the whole screen until a tap.
class PlantIndicateLayer : public Layer {
public:
    PlantIndicateLayer();

protected:
    void onCreate() override;
};

} // namespace tarnvale
