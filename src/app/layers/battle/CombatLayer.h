#pragma once

#include "app/common/ObserverLayer.h"
#include "app/common/Screens.h"
#include "app/layers/battle/CombatControl.h"
#include "app/layers/battle/CombatUiCallback.h"
#include "app/layers/battle/StoryWinRules.h"
#include "native/battle/DCombatManagerNode.h"

namespace tarnvale {

class CombatUiLayer;
class MapScene;

/// A story battle's controller: it makes the fight, hands its news to the heads-up layer and the battlefield, runs
/// the dialogues of its tasks, credits the win and leads to what follows the end.
class CombatLayer : public Node, public ObserverLayer, public CombatUiCallback, public CombatControl {
public:
    static constexpr std::string_view kDefaultLevel = "GKA004";

    CombatLayer(Handle<MapScene> field, std::string levelId);

    void setSelectDiff(int difficulty) { difficulty_ = difficulty; }
    void setLimitWith(float width) { limit_ = width; }
    void setParent(Handle<MapScene> field) { field_ = std::move(field); }
    void setCombatUiLayer(Handle<CombatUiLayer> hud) { hud_ = std::move(hud); }
    CombatHero& getHero() { return combatManager_->getHero(); }

    // What the heads-up layer asks of it.
    void leftTouch() override { getHero().leftTouch(); }
    void rightTouch() override { getHero().rightTouch(); }
    void endTouch() override { getHero().endTouch(); }
    void jump() override { getHero().jump(); }
    void setAutoCombat(bool on) override { getHero().setAutoCombat(on, AutoCombatMode::Story); }
    int attackSkill(std::string_view skillId) override { return getHero().attackSkill(skillId); }
    void summonGreatSoldier() override { getHero().summonGreatSoldier(""); }
    void addHp(int life) override { getHero().addHp(life); }
    void pauseCombat() override;
    /// Goes on with the battle and brings its heads-up layer back.
    void resumeCombat() override;
    std::optional<LevelsMap> storyLevel() const override;
    int getFriendsNum() override { return combatManager_ ? combatManager_->getFrisNum() : 0; }
    int getEmenysNum() override { return combatManager_ ? combatManager_->getEmenysNum() : 0; }
    bool isHaveBoss() override { return combatManager_ && combatManager_->isHaveBoss(); }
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
    Handle<CombatUiLayer> hud_;
    StoryWin award_;
    int revives_ = 1;
    bool escort_ = false;
};

} // namespace tarnvale
