#pragma once

#include "native/db/Record.h"
#include "native/rules/Formulas.h"
#include "native/save/Stored.h"

namespace tarnvale {

/// A piece of equipment, owned or not, with its one gem socket.
class EquipData : public RecordWithStats<EquipData> {
public:
    EquipData(Save& save, const EquipRow& row);

    const std::string& getEquipId() const { return row_.id; }
    const std::string& getName() const { return row_.name; }
    EquipKind getType() const { return row_.kind; }
    int getOpenLevel() const { return row_.openLevel; }

    bool isOpen() const { return owned_.get(); }
    void setOpen(bool owned) { owned_.set(owned); }

    int getLevel() const { return level_.get(); }
    void setLevel(int level);
    void upgrade() { setLevel(getLevel() + 1); }

    /// The gem in the socket, or "" for none.
    std::string getMetagemsId() const { return gem_.get(); }
    /// Changes only the socket: the bag is the caller's. Throws for an id that is neither a gem nor "".
    void setMetagemsId(std::string_view gemId);

    /// The piece's own stats, without its gem.
    Stats stats() const { return equipStats(row_, getLevel()); }
    WornPiece asWorn() const;

    /// The stats before the last change of level in this run.
    Stats oldStats() const { return equipStats(row_, oldLevel_.value_or(getLevel())); }
    int getOldLife() const { return oldStats().life; }
    int getOldAttack() const { return oldStats().attack; }
    int getOldDefence() const { return oldStats().defence; }
    int getOldSpeed() const { return oldStats().speed; }
    int getOldDodge() const { return oldStats().dodge; }
    int getOldCrit() const { return oldStats().crit; }
    int getOldAgile() const { return oldStats().agile; }

private:
    const EquipRow& row_;
    Stored<bool> owned_;
    Stored<int> level_;
    Stored<std::string> gem_;
    std::optional<int> oldLevel_;
};

} // namespace tarnvale
