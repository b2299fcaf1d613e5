#pragma once

#include "native/battle/BattleNode.h"
#include "native/battle/model/DuelBattle.h"

namespace tarnvale {

/// The duel on the stage. Whoever makes it gives it the arena's width, and then each stage in turn.
class DChallengeManagerNode : public BattleNode {
public:
    static std::unique_ptr<DChallengeManagerNode> create(std::string_view heroId, std::string heroModel);

    DChallengeManagerNode(std::string_view heroId, std::string heroModel);

    /// The skeletons of the first stage's bosses and of every effect that building the duel reads, for reading them
    /// ahead.
    static std::vector<std::string> figuresAhead();

    /// Sets a stage up, from 1 to 44. Nobody moves until `resumeCombat`.
    void setBossNum(int stage);
    void resumeCombat() override;

private:
    battle::DuelBattle& duel() const { return static_cast<battle::DuelBattle&>(*battle_); }
};

} // namespace tarnvale
