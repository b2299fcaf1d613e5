#pragma once

#include "native/db/Record.h"
#include "native/rules/EconomyRows.h"
#include "native/save/Save.h"

namespace tarnvale {

class DDbManager;

enum class PlantState { Growing = 1, Ripe = 2, Withered = 3 };

/// A plant in the garden, or the template of a plant type. Its state follows from the time since it was planted.
class PlantData : public Record {
public:
    /// `key` is the prefix of its entries in the save; a template has none.
    PlantData(DDbManager& db, Save& save, int type, std::int64_t plantedAt, std::string key = "");

    /// The type's id, which its pictures start with.
    const std::string& getID() const { return row_.id; }
    const std::string& getName() const { return row_.name; }
    /// 1 to 7.
    int getType() const { return type_; }
    /// Seconds between two new plants of the type, at the speed that the player has bought.
    int getCycle() const;
    int getMaxNum() const { return row_.maxNum; }
    int getProvision() const { return row_.provision; }

    std::int64_t plantedAt() const { return plantedAt_; }
    PlantState getState() const;
    /// False for a template, and once the plant is taken.
    bool isStanding() const { return !key_.empty(); }

    /// Credits the provender, twice over from VIP 2, and removes the plant. Does nothing while it is growing. One that
    /// withered on its way to the basket still counts.
    void harvests();
    /// Removes the plant for nothing.
    void shovel();

private:
    DDbManager& db_;
    Save& save_;
    const PlantRow& row_;
    int type_;
    std::int64_t plantedAt_;
    std::string key_;
};

} // namespace tarnvale
