#pragma once

#include "native/db/Record.h"
#include "native/rules/FighterRows.h"
#include "native/save/Stored.h"

namespace tarnvale {

/// A skill of the hero's, owned or not.
class SkillData : public Record {
public:
    SkillData(Save& save, const SkillRow& row);

    const SkillRow& row() const { return row_; }
    const std::string& getSkillId() const { return row_.id; }
    const std::string& getSkillName() const { return row_.name; }
    SkillType getSkillType() const { return row_.type; }
    int getOpenLevel() const { return row_.openLevel; }
    /// Seconds before it can be cast again.
    double getCdTime() const { return row_.cdTime; }

    bool isOpen() const { return owned_.get(); }
    void setOpen(bool owned) { owned_.set(owned); }

    int getSkillLevel() const { return level_.get(); }
    void setLevel(int level);
    void upgrade() { setLevel(getSkillLevel() + 1); }

    /// Its power: damage, healing or protection, by the skill.
    int getAttack() const;
    /// Its power at the next level; at the top, its power.
    int getAttackAdd() const;

private:
    const SkillRow& row_;
    Stored<bool> owned_;
    Stored<int> level_;
};

} // namespace tarnvale
