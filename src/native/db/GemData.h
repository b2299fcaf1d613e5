#pragma once

#include "native/db/Record.h"
#include "native/rules/FighterRows.h"
#include "native/save/Stored.h"

namespace tarnvale {

/// A gem of one kind and level, and how many of it are in the bag.
class GemData : public RecordWithStats<GemData> {
public:
    GemData(Save& save, const GemRow& row) : row_(row), num_(save, "item." + row.id) {}

    const GemRow& row() const { return row_; }
    const std::string& getId() const { return row_.id; }
    const std::string& getName() const { return row_.name; }
    GemType getGemType() const { return row_.type; }
    int getLevel() const { return row_.level; }
    /// The coins that composing this gem costs.
    Amount getExpense() const { return row_.expense; }
    /// Percentages of the stats of the piece that holds it.
    Stats stats() const { return row_.percent; }

    Amount getNum() const { return num_.get(); }
    void setNum(Amount count) { num_.set(std::max<Amount>(count, 0)); }

private:
    const GemRow& row_;
    Stored<Amount> num_;
};

} // namespace tarnvale
