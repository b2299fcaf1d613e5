/*
 * Builds a duel from the player's army and the tables' plan and leads it through its stages. For
 * each stage `setBossNum` comes first and `resumeCombat` then lets it run.
 */
#include "native/battle/DChallengeManagerNode.h"

#include "engine/system/Random.h"
#include "native/platform/DCommon.h"

namespace tarnvale {

std::unique_ptr<DChallengeManagerNode> DChallengeManagerNode::create(std::string_view heroId, std::string heroModel) {
    return engine::create<DChallengeManagerNode>(heroId, std::move(heroModel));
}

DChallengeManagerNode::DChallengeManagerNode(std::string_view heroId, std::string heroModel)
    : BattleNode(
          std::make_unique<battle::DuelBattle>(armyOf(heroId), muster().duel(), engine::Random::current().next()),
          std::move(heroModel)) {}

std::vector<std::string> DChallengeManagerNode::figuresAhead() {
    const battle::DuelPlan plan = muster().duel();
    // An empty plan has no front to read, so only the effects are listed.
    if (plan.empty())
        return effectsAhead();
    std::vector<std::string> figures = effectsAhead(plan.front());
    for (const battle::Fighter& boss : plan.front())
        figures.push_back(DCommon::resource(boss.id));
    return figures;
}

void DChallengeManagerNode::setBossNum(int stage) {
    duel().prepare(stage);
    // A paused node does not draw by itself, so the new stage is shown from here.
    redraw();
}

void DChallengeManagerNode::resumeCombat() {
    // This also runs when a pause in mid-stage ends, not only at a stage's start.
    duel().begin();
    BattleNode::resumeCombat();
}

} // namespace tarnvale
