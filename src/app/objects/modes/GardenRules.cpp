/*
 * Works out which plants sprouted during an absence and whether one sprouts on a tick.
 */
#include "app/objects/modes/GardenRules.h"

namespace tarnvale {

std::vector<std::int64_t> missedPlantings(const PlantStand& stand, std::int64_t lastVisit, std::int64_t now) {
    if (lastVisit <= kGardenNeverOpened)
        return {now};
    const double due = double(now - lastVisit) / stand.cycle;
    // With cycle 60, cap 5, count 3 and 200 seconds away, 3.33 are due but 2 fit; from latest 1000
    // they get 1060 and 1120.
    const double toAdd = due + stand.count > stand.cap ? stand.cap - stand.count : due;
    const std::int64_t latest = stand.latest == 0 ? now : stand.latest;
    std::vector<std::int64_t> times;
    for (int number = 1; number <= int(toAdd); ++number)
        times.push_back(latest + std::int64_t(number) * stand.cycle);
    return times;
}

bool sproutsOnTick(int tick, const PlantStand& stand) {
    return stand.cycle > 0 && tick % stand.cycle == 0 && stand.count + 1 <= stand.cap;
}

} // namespace tarnvale
