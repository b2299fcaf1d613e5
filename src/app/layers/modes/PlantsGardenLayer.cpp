/*
 * Runs a garden whose plants live in the database, while the layer keeps only the items that show
 * them. Entering plants what would have grown since the last saved time, places the stored plants
 * on random free plots and starts a one-second timer that adds more. Touches are handed to the
 * items under the finger, and harvest and childRemove are the overrides through which an item can
 * report back. Plant types and plot numbers count from 1, the arrays from 0.
 */
#include "app/layers/modes/PlantsGardenLayer.h"

#include "app/common/Currencies.h"
#include "app/common/NewbieGuideDetection.h"
#include "app/common/Shortage.h"
#include "app/objects/modes/GardenRules.h"
#include "engine/system/Clock.h"
#include "native/rules/Limits.h"

#include <fmt/format.h>

namespace tarnvale {
namespace {

constexpr std::string_view kPlantTimeKey = "PLANTTIME";
constexpr int kGuidePlantChain = 12;
constexpr std::int64_t kGuidePlantAge = 300;
constexpr int kDoubleDisplayVip = 1;
constexpr Seconds kCounterWindow = 5s;
constexpr int kBasketFrontZ = 1000;

std::int64_t now() {
    return Clock::current().unixTime();
}

} // namespace

void PlantsGardenLayer::onCreate() {
    layout_ = loadLayout("resources/csb/PlantsGardenLayer.csb");
    for (int type = 1; type <= kTypes; ++type) {
        // Made only to read the id and the cap of its type, which the later steps look up at type
        // - 1. The cycle is not kept here, because it can change.
        const PlantData plant = db().newPlant(type, 0);
        templates_.push_back({plant.getID(), plant.getMaxNum()});
    }
}

int PlantsGardenLayer::cycleOf(int type) const {
    // Asked each time, since a speed level bought while the garden is open shortens it.
    return db().newPlant(type, 0).getCycle();
}

void PlantsGardenLayer::onEnter() {
    playMusic(KMUNSIC::PLANTBG);
    const auto speedup = layout_->require("speedup");
    for (int star = 1; star <= int(stars_.size()); ++star)
        stars_[star - 1] = layout_->require(fmt::format("star{}", star));
    // The node names count from 0, but the plot number given to an item counts from 1, so plot 1
    // stands on content_0.
    for (int plot = 0; plot < kPlots; ++plot)
        plots_[plot] = layout_->require(fmt::format("content_{}", plot));
    basket_ = layout_->require("boxSprite");
    basketFront_ = layout_->require("boxSprite1");
    basketFront_->setZ(kBasketFrontZ);
    countText_ = layout_->require<Label>("countText");
    plus_ = layout_->require("plus");
    // Needs the star handles found above.
    updateValue();

    listen({.began =
                [this](const Touch& touch) {
                    touchPlants(touch.location);
                    return true;
                },
            .moved = [this](const Touch& touch) { touchPlants(touch.location); },
            .swallow = false});
    onTap(speedup, kButtonPress, [this] { buySpeed(); });
    onTap(layout_->require("plant_in"), kButtonPress, [] { runningScene().add<PlantIndicateLayer>(); });

    const std::int64_t entered = now();
    // At this point of the guide a type 1 plant is added as if planted 300 seconds ago. It goes in
    // before the lines below, so it is counted against the cap and placed with the rest.
    if (prefs().getInteger(kGuideCountKey) == kGuidePlantChain)
        db().addPlant(1, entered - kGuidePlantAge);
    growWhileAway(entered);
    for (PlantData* plant : db().getPlantsList())
        place(*plant);
    prefs().setInteger(kPlantTimeKey, now());
    tickTimer_ = every(1s, [this] { onTick(); });

    // Set by place() only if a ripe type 1 plant found a plot, so the guide starts only when it
    // has something to point at.
    if (taskObject_) {
        offerToGuide("taskObject_", taskObject_);
        NewbieGuideDetection(*this, GuideType::Garden);
    } else if (const auto frame = ancestor<TitleBgLayer>()) {
        frame->refresh(TitleBgLayer::GuideHook::Home);
    }
}

void PlantsGardenLayer::onExit() {
    tickTimer_.cancel();
    // From here on growth is left to growWhileAway, which counts from this time at the next entry.
    prefs().setInteger(kPlantTimeKey, now());
    playMusic(KMUNSIC::KHOME);
}

void PlantsGardenLayer::growWhileAway(std::int64_t entered) {
    const std::int64_t lastVisit = prefs().getInteger(kPlantTimeKey);
    for (int type = 1; type <= kTypes; ++type) {
        const std::string& id = templates_[type - 1].id;
        const PlantStand stand{.cycle = cycleOf(type),
                               .cap = templates_[type - 1].cap,
                               .count = db().countPlants(id),
                               .latest = db().getMaxTimeForPlant(id)};
        for (const std::int64_t plantedAt : missedPlantings(stand, lastVisit, entered))
            db().addPlant(type, plantedAt);
    }
}

void PlantsGardenLayer::onTick() {
    ++tick_;
    for (int type = 1; type <= kTypes; ++type) {
        const std::string& id = templates_[type - 1].id;
        // No latest planting is looked up here: the open garden goes by the tick count instead of
        // by time.
        const PlantStand stand{
            .cycle = cycleOf(type), .cap = templates_[type - 1].cap, .count = db().countPlants(id), .latest = 0};
        // One that finds every plot taken stays stored, and is shown at a later opening.
        if (sproutsOnTick(tick_, stand))
            place(db().addPlant(type, now()));
    }
}

void PlantsGardenLayer::place(PlantData& plant) {
    // The search below draws plots until it hits a free one and would never end on a full garden,
    // so that case leaves first.
    if (std::ranges::none_of(plotTable_, [](const Handle<PlantItem>& item) { return !item; }))
        return;
    int plot = 0;
    do
        plot = dice().between(1, kPlots);
    while (plotTable_[plot - 1]);
    auto item = create<PlantItem>();
    item->setParams(*plots_[plot - 1], plant, *basket_, plot, *this);
    plotTable_[plot - 1] = layout_->addChild(std::move(item));
    if (plant.getType() == 1 && plant.getState() == PlantState::Ripe)
        taskObject_ = plotTable_[plot - 1];
}

void PlantsGardenLayer::touchPlants(Vec2 point) {
    // Runs for each touch and each move, so one swipe can meet the same plant many times; empty
    // plots have a null handle.
    for (const Handle<PlantItem>& item : plotTable_)
        if (item && item->boundsOnScreen().contains(point))
            item->harvest();
}

void PlantsGardenLayer::harvest(PlantData& plant) {
    countText_->setVisible(true);
    plus_->setVisible(true);
    harvestSum_ += plant.getProvision();
    // Read now: VIP may have risen in the shop, opened over the garden, since it was entered.
    const bool doubled = player().getVip() > kDoubleDisplayVip;
    countText_->setText(std::to_string(harvestSum_) + (doubled ? " x2" : ""));
    // The first harvest starts the five seconds and later ones do not extend them: with harvests
    // at 0 and 4 seconds both are in the sum, it is cleared at 5, and one at 6 starts from zero.
    if (!counterIdle_)
        return;
    counterIdle_ = false;
    after(kCounterWindow, [this] {
        countText_->setVisible(false);
        plus_->setVisible(false);
        harvestSum_ = 0;
        countText_->setText("0");
        counterIdle_ = true;
    });
}

void PlantsGardenLayer::childRemove(int plotNumber) {
    // Frees the plot, which place() may then give to a new plant.
    plotTable_[plotNumber - 1] = nullptr;
    for (const Handle<Node>& basket : {basket_, basketFront_})
        basket->run(act::sequence({act::rotateTo(0.05s, 7), act::rotateTo(0.05s, -7), act::rotateTo(0.05s, 0)}));
    if (const auto frame = ancestor<TitleBgLayer>()) {
        frame->resTitle->updateValue();
        frame->refresh(TitleBgLayer::GuideHook::Home);
    }
}

void PlantsGardenLayer::updateValue() {
    const int level = int(prefs().getInteger(kPlantSpeedKey));
    // Only shows stars and never hides one, which fits a level that buySpeed can only raise.
    for (int star = 1; star <= int(stars_.size()); ++star)
        if (star <= level)
            stars_[star - 1]->setVisible(true);
}

void PlantsGardenLayer::buySpeed() {
    const int level = int(prefs().getInteger(kPlantSpeedKey));
    if (level >= kMaxPlantSpeed) {
        ask(frame(), "已经是最快速度了");
        return;
    }
    const Amount price = CommonUtil::plantSpeedPrice(level);
    frame().addChild(CommonUtil::showSpeed({.okCallback =
                                                [this, level, price] {
                                                    // Silver is checked when the player agrees, not when
                                                    // the question opens; the level goes up only once
                                                    // consumption has reported success.
                                                    if (player().getSilver() >= price &&
                                                        consumption(Currency::Silver, price, "speed up ")) {
                                                        prefs().setInteger(kPlantSpeedKey, level + 1);
                                                        updateValue();
                                                        frame().resTitle->updateValue();
                                                        return;
                                                    }
                                                    handleShortage(frame(),
                                                                   {.currency = Currency::Silver, .amount = price});
                                                }}),
                     Dialog::kZ);
}

PlantIndicateLayer::PlantIndicateLayer() : Layer(kBlack.withAlpha(180)) {}

void PlantIndicateLayer::onCreate() {
    add<Layout>("resources/csb/PlantIndicateLayer.csb");
    listen({.began = claimTouch, .ended = [this](const Touch&) { removeFromParent(); }});
}

} // namespace tarnvale
