/*
 * Derives a plant's state from its age and credits its provender when it is harvested. The state
 * is not stored, so it follows the clock. key_ doubles as the mark of a standing plant: shovel
 * empties it, after which harvests and shovel do nothing.
 */
#include "native/db/PlantData.h"

#include "engine/system/Clock.h"
#include "native/db/DCupTaskManager.h"
#include "native/db/DDbManager.h"
#include "native/rules/Formulas.h"
#include "native/save/PrefStore.h"

#include <cmath>
#include <utility>

namespace tarnvale {
namespace {

constexpr int kDoubleHarvestVip = 2;

} // namespace

PlantData::PlantData(DDbManager& db, Save& save, int type, std::int64_t plantedAt, std::string key)
    : db_(db),
      save_(save),
      row_(Tables::current().plants.row(type)),
      type_(type),
      plantedAt_(plantedAt),
      key_(std::move(key)) {}

int PlantData::getCycle() const {
    const int percent = plantSpeedPercent(int(PrefStore::getInstance().getInteger("PLANTSPEED")));
    // At 150 percent a cycle of 60 becomes 40 seconds; the floor of 1 keeps rounding from giving
    // 0.
    return std::max(1, int(std::lround(row_.cycle * 100.0 / percent)));
}

PlantState PlantData::getState() const {
    const std::int64_t age = engine::Clock::current().unixTime() - plantedAt_;
    if (age < row_.ripeAfter)
        return PlantState::Growing;
    // With ripeAfter 10 and witherAfter 30, ages 10 to 29 are ripe.
    return age < row_.witherAfter ? PlantState::Ripe : PlantState::Withered;
}

void PlantData::harvests() {
    if (!isStanding() || getState() == PlantState::Growing)
        return;
    PlayerData& player = db_.player();
    player.setProvender(player.getProvender() +
                        Amount{getProvision()} * (player.getVip() >= kDoubleHarvestVip ? 2 : 1));
    DCupTaskManager::getInstance().statistics(TaskEvent::PlantHarvested);
    shovel();
}

void PlantData::shovel() {
    // Without this check a template would hand eraseUnder an empty prefix.
    if (isStanding())
        save_.eraseUnder(std::exchange(key_, ""));
}

} // namespace tarnvale
