#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "native/battle/DChallengeManagerNode.h"
#include "native/battle/DCombatManagerNode.h"
#include "native/battle/rehearsal/Buttons.h"

namespace playtest {

/// A developer's screen: a battle over its field on automatic play, with one line of text in place of the controls.
class BattlePreview : public engine::Node {
public:
    /// A story level.
    explicit BattlePreview(tarnvale::LevelsMap level);
    /// The duel, from that stage on.
    explicit BattlePreview(int stage);

private:
    void start(tarnvale::BattleNode& battle, float width, tarnvale::AutoCombatMode mode);
    void addObstacle(tarnvale::ObstacleItem& item);
    void hear(const tarnvale::CombatEvent& event);
    void hearStory(const tarnvale::CombatEvent& event);
    void beginStage(int stage);

    engine::Handle<engine::Node> map_;
    engine::Handle<tarnvale::BattleNode> battle_;
    engine::Handle<tarnvale::DCombatManagerNode> story_;
    engine::Handle<tarnvale::DChallengeManagerNode> duel_;
    engine::Handle<engine::Label> line_;
    std::map<int, engine::Handle<engine::Sprite>> obstacles_;
    tarnvale::battle::Buttons buttons_{tarnvale::BattleNode::playersLoadout(), tarnvale::Tables::current()};
};

} // namespace playtest
