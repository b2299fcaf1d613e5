#pragma once

#include "engine/scene/Node.h"
#include "native/battle/model/StoryBattle.h"

namespace tarnvale {

/// One gate or obstacle of a story level, as the battlefield that draws it sees it.
class ObstacleItem {
public:
    ObstacleItem(battle::StoryBattle& battle, int index, std::string levelsId, int level)
        : battle_(battle), index_(index), levelsId_(std::move(levelsId)), level_(level) {}

    const std::string& getLevelsId() const { return levelsId_; }
    /// "GW022" a gate; "GW023", "GW056" and "GW057" railings; "GW024" thorns; "GW025" a hanging trap.
    const std::string& getObstacleId() const { return plan().body.id; }
    /// The difficulty, which its strength follows.
    int getLevel() const { return level_; }
    /// Along the battlefield, in percent.
    float getPos() const { return plan().position; }
    bool isFriend() const { return plan().side == battle::Side::Friend; }
    int getIndex() const { return index_; }

    /// Where it is drawn, in the map's space: from now on it stands there for the fight too.
    void setBeHitRect(const engine::Rect& rect) { battle_.placeObstacle(index_, {rect.x, rect.right()}); }
    /// The picture of a trap that is falling.
    void setShowNode(engine::Handle<engine::Node> node) { showNode_ = std::move(node); }
    engine::Handle<engine::Node> getShowNode() const { return showNode_; }
    /// With 0, says that a trap's picture has landed. The fight times the fall by itself, so that it never depends on
    /// the frame rate; this only lets go of the picture.
    void setHp(int hp) {
        if (hp <= 0)
            showNode_ = nullptr;
    }

private:
    const battle::ObstaclePlan& plan() const { return battle_.plan().obstacles[std::size_t(index_)]; }

    battle::StoryBattle& battle_;
    int index_;
    std::string levelsId_;
    int level_;
    engine::Handle<engine::Node> showNode_;
};

} // namespace tarnvale
