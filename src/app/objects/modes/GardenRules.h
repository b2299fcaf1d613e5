// How the garden grows: plants of each type sprout once a cycle up to a cap, while the garden is open and, worked out
// when it opens again, while it was closed.
#pragma once

#include <cstdint>
#include <vector>

namespace tarnvale {

/// A time of last visit at or below this means the garden has never been opened.
inline constexpr std::int64_t kGardenNeverOpened = 143695000;

/// One type's plants as they stand when the garden opens.
struct PlantStand {
    int cycle;           ///< Seconds between two new plants.
    int cap;             ///< The most that may be stored.
    int count;           ///< Stored now.
    std::int64_t latest; ///< The newest one's planting time; 0 when there is none.
};

/// The planting times of the plants that grew while the garden was closed: one cycle apart after the newest stored
/// plant (or after now, where there is none), up to the cap. A first opening ever plants one of the type now.
std::vector<std::int64_t> missedPlantings(const PlantStand& stand, std::int64_t lastVisit, std::int64_t now);

/// Whether a plant of the type sprouts at this tick of an open garden.
bool sproutsOnTick(int tick, const PlantStand& stand);

} // namespace tarnvale
