#pragma once

#include "app/objects/hero/SlotHost.h"
#include "native/db/SkillData.h"

namespace tarnvale {

class SkillObjectA;

/// The skill screen, as its rows see it.
class SkillHost : public SlotHost {
public:
    /// Shows the skill of `row` in the detail, and marks the row.
    virtual void createSkillInfo(SkillObjectA& row) = 0;
    /// Shows a skill in the detail, and leaves the mark where it is.
    virtual void alterHeroAttribute(const SkillData& skill) = 0;

protected:
    ~SkillHost() = default;
};

} // namespace tarnvale
