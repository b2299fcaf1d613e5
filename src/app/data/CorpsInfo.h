#pragma once

#include "native/db/SoldierData.h"

#include <vector>

namespace tarnvale {

/// The screens' shared copy of the list of troops.
struct CorpsInfo {
    struct Row {
        explicit Row(SoldierData& troop);

        std::string corpsId;
        std::string name;
        bool open;
        TroopFamily type;
        int grade; ///< The tier.
        int strengthenNum;
        int openLevel;
        Stats stats;
        int reverse_dodge;
        int reverse_crit;
        int attackDistance;
        double cdTime;
        bool isAttackGroup;
        SoldierData* object;
    };

    std::vector<Row> corpsList;
};

} // namespace tarnvale
