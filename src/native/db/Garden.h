#pragma once

#include "native/db/PlantData.h"

#include <deque>

namespace tarnvale {

/// The plants that stand in the garden. A taken plant's record lives on, since its picture may still hold it.
class Garden {
public:
    Garden(DDbManager& db, Save& save) : db_(db), save_(save) {}

    /// Makes the records of the plants in the save.
    void load();
    /// In the order of planting.
    std::vector<PlantData*> standing();
    std::vector<PlantData*> standing(std::string_view plantId);
    PlantData& add(int type, std::int64_t plantedAt);

private:
    DDbManager& db_;
    Save& save_;
    std::deque<PlantData> plants_;
    std::int64_t lastSerial_ = 0;
};

} // namespace tarnvale
