/*
 * Gathers the distinct ids of a level's bosses and wave squads through a set, so the list comes
 * out sorted and without repeats.
 */
#include "native/battle/content/Rows.h"

#include <set>

namespace tarnvale::battle {

std::vector<std::string> LevelRow::enemies() const {
    std::set<std::string> units;
    for (const LevelTaskRow& task : tasks) {
        units.insert(task.bosses.begin(), task.bosses.end());
        for (const WaveRow& wave : task.waves)
            for (const SquadRow& squad : wave.squads)
                units.insert(squad.unit);
    }
    return {units.begin(), units.end()};
}

} // namespace tarnvale::battle
