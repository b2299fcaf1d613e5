#pragma once

#include "native/db/Record.h"
#include "native/rules/FighterRows.h"
#include "native/save/Stored.h"

namespace tarnvale {

class DDbManager;

enum class GeneralState { Locked = 0, Owned = 1, Placed = 2 };

/// The two places for a general: the second takes the field when the first has fallen.
enum class Queue { First = 1, Second = 2 };

/// A famous general, recruited or not.
class GreatSoldierData : public RecordWithStats<GreatSoldierData> {
public:
    GreatSoldierData(DDbManager& db, Save& save, const GeneralRow& row);

    const GeneralRow& row() const { return row_; }
    const std::string& getId() const { return row_.id; }
    const std::string& getName() const { return row_.name; }
    int getStar() const { return row_.star; }

    GeneralState isOpen() const;
    /// Owned or placed.
    bool isOwned() const { return owned_.get(); }
    /// `Placed` puts him into `queue`, whose holder becomes merely owned. The other states take him out of whichever
    /// queue holds him.
    void setOpen(GeneralState state, Queue queue = Queue::First);

    int getLevel() const { return level_.get(); }
    void setLevel(int level);
    int getStep() const { return step_.get(); }
    void setStep(int step);
    /// His duplicate cards.
    Amount getNum() const { return cards_.get(); }
    void setNum(Amount cards) { cards_.set(std::max<Amount>(cards, 0)); }

    /// At his level and step.
    Stats stats() const;

private:
    DDbManager& db_;
    const GeneralRow& row_;
    Stored<bool> owned_;
    Stored<int> level_;
    Stored<int> step_;
    Stored<Amount> cards_;
};

} // namespace tarnvale
