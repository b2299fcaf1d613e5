#pragma once

#include "native/db/SkillData.h"

#include <vector>

namespace tarnvale {

/// The screens' shared copy of the list of skills.
struct SkillInfo {
    struct Row {
        explicit Row(SkillData& skill);

        std::string skillId;
        std::string skillName;
        int skillLevel;
        bool isOpen;
        SkillType type;
        int openLevel;
        int skillHurtTime; ///< Its power.
        SkillData* object;
    };

    std::vector<Row> skillList;
};

} // namespace tarnvale
