#pragma once

#include "native/battle/content/Muster.h"

#include <functional>

namespace tarnvale::battle {

/// Stands in for the battle's buttons where there is no screen: it answers automatic play's requests by the same
/// rules and with the same refill times. It buys no potions.
class Buttons {
public:
    Buttons(const Loadout& loadout, const Content& content);

    /// Lets `seconds` pass.
    void refill(float seconds);

    /// The troop to summon now, if any.
    std::optional<std::string> pressTroop(int friends);
    /// `cast` tries the skill with that id and says whether it went off.
    void pressSkill(int enemies, bool boss, const std::function<bool(const std::string&)>& cast);
    /// Whether the strike goes off now.
    bool pressStrike();

private:
    struct Skill {
        std::string id;
        float cooldown = 0;
        float left = 0;
    };

    std::vector<std::string> troops_;
    std::size_t summoned_ = 0;
    float troopLeft_ = 0;
    std::vector<Skill> skills_;
    float strikeLeft_;
};

} // namespace tarnvale::battle
