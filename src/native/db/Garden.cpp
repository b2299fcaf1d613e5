/*
 * Keeps each plant under a serial number of its own in the save, as "plant.", the serial and the
 * field. load() rebuilds the records, add() appends to both memory and save, and standing()
 * filters out plants that have been taken.
 */
#include "native/db/Garden.h"

#include "native/db/Serials.h"
#include "native/save/Stored.h"

namespace tarnvale {
namespace {

constexpr std::string_view kSection = "plant.";

std::string keyOf(std::int64_t serial) {
    return fmt::format("{}{}.", kSection, serial);
}

} // namespace

void Garden::load() {
    for (const std::int64_t serial : serialsIn(save_, kSection)) {
        const std::string key = keyOf(serial);
        plants_.emplace_back(db_, save_, Stored<int>(save_, key + "type").get(),
                             Stored<std::int64_t>(save_, key + "plantedAt").get(), key);
        // The last serial visited becomes the base for new ones, so serials must arrive in
        // ascending order. After 2 and 5 the next plant gets 6; a lower base could overwrite a
        // plant in the save.
        lastSerial_ = serial;
    }
}

std::vector<PlantData*> Garden::standing() {
    std::vector<PlantData*> plants;
    for (PlantData& plant : plants_) {
        if (plant.isStanding())
            plants.push_back(&plant);
    }
    return plants;
}

std::vector<PlantData*> Garden::standing(std::string_view plantId) {
    std::vector<PlantData*> plants = standing();
    std::erase_if(plants, [&](const PlantData* plant) { return plant->getID() != plantId; });
    return plants;
}

PlantData& Garden::add(int type, std::int64_t plantedAt) {
    const std::string key = keyOf(++lastSerial_);
    PlantData& plant = plants_.emplace_back(db_, save_, type, plantedAt, key);
    save_.set(key + "type", type);
    save_.set(key + "plantedAt", plantedAt);
    return plant;
}

} // namespace tarnvale
