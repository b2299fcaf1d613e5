#pragma once

#include "native/battle/BattleNode.h"
#include "native/battle/CombatTaskManager.h"
#include "native/battle/LevelsMap.h"
#include "native/battle/ObstacleItem.h"

namespace tarnvale {

/// A story battle on the stage. Whoever makes it gives it the map's width, then draws its obstacles and tells each
/// where it stands; the fight starts with the next frame.
class DCombatManagerNode : public BattleNode {
public:
    /// Throws `engine::Error` for a level id that names no level.
    static std::unique_ptr<DCombatManagerNode> create(std::string_view heroId, std::string heroModel,
                                                      std::string_view levelId, int difficulty);

    DCombatManagerNode(std::string_view heroId, std::string heroModel, LevelsMap level);

    int getObstacleSize() const { return int(obstacles_.size()); }
    /// Obstacles count from 0. Null for an index that names none.
    ObstacleItem* getObstacleFormIndex(int index);

    /// One of the slotted troops enters. The second argument names nothing and is always empty.
    void addFriend(std::string_view troopId, std::string_view unused = "");
    /// The dialogue before or after a task is over, or there is none.
    void taskPlayFinish() { story().endDialogue(); }
    /// Revives the dead hero after "combatFailed", and the battle goes on.
    void resurgence() { story().revive(); }

    const CombatTaskManager& getTaskManager() const { return tasks_; }
    const LevelsMap& getLevelsMap() const { return level_; }

private:
    void onExit() override;
    void relay(const battle::Event& event) override;
    void sendTask(CombatEvent::Type type, int number) const;
    ObstacleItem& itemOf(const battle::Unit& unit);
    battle::StoryBattle& story() const { return static_cast<battle::StoryBattle&>(*battle_); }

    LevelsMap level_;
    CombatTaskManager tasks_{story().tasks()};
    std::vector<ObstacleItem> obstacles_;
};

} // namespace tarnvale
