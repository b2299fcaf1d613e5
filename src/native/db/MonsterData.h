#pragma once

#include "native/rules/FighterRows.h"

namespace tarnvale {

/// Any figure of the cast, as the handbook and the boss bar name it.
class MonsterData {
public:
    explicit MonsterData(const UnitRow& row) : row_(&row) {}

    const std::string& getId() const { return row_->id; }
    const std::string& getName() const { return row_->name; }

private:
    const UnitRow* row_;
};

} // namespace tarnvale
