#pragma once

#include "app/common/ObserverLayer.h"
#include "app/common/Screens.h"
#include "app/layers/battle/BattleController.h"
#include "app/layers/battle/StoryWinRules.h"
#include "native/battle/DCombatManagerNode.h"

namespace tarnvale {

class CombatUiLayer;
class MapScene;

/// A story battle's controller: it makes the fight, hands its news to the heads-up layer and the battlefield, runs
/// the dialogues of its tasks, credits the win and leads to what follows the end.
class CombatLayer : public BattleController, public ObserverLayer {
public:
    static constexpr std::string_view kDefaultLevel = "GKA004";

    CombatLayer(Handle<MapScene> field, std::string levelId);

    void setSelectDiff(int difficulty) { difficulty_ = difficulty; }
    void setLimitWith(float width) { limit_ = width; }
    void setParent(Handle<MapScene> field) { field_ = std::move(field); }

    // What the heads-up layer asks of it, beyond what every battle's controller offers.
    void setAutoCombat(bool on) override { getHero().setAutoCombat(on, AutoCombatMode::Story); }
    void summonGreatSoldier() override { getHero().summonGreatSoldier(""); }
    void pauseCombat() override;
    /// Goes on with the battle and brings its heads-up layer back.
    void resumeCombat() override;
    std::optional<LevelsMap> storyLevel() const override;
    int getFriendsNum() override { return combatManager_ ? combatManager_->getFrisNum() : 0; }
    DCombatManagerNode* combatManager() override { return combatManager_.get(); }
    void setMapWidth(float width) { combatManager_->setMapWidth(width); }

    void ListenEvent(Observer id, const std::any& payload) override;
    /// Hears the battle's news.
    void observerCombat(const CombatEvent& event);

    Handle<DCombatManagerNode> combatManager_;
    int reviveOffers() const { return revives_; }
    const StoryWin& award() const { return award_; }

protected:
    void onEnter() override;
    BattleNode* battleNode() const override { return combatManager_.get(); }

private:
    void createCombatManager();
    void createObstacles();
    void notifStartTask(const CombatEvent& event);
    void notifUpdateTaskTarget(const CombatEvent& event);
    void notifFinishTask(const CombatEvent& event);
    void endStory();
    void combatSucceed();
    void combatFailed();

    Handle<MapScene> field_;
    std::string levelId_;
    int difficulty_ = 1;
    std::optional<float> limit_;
    StoryWin award_;
    int revives_ = 1;
    bool escort_ = false;
};

} // namespace tarnvale
