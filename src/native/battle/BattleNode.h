#pragma once

#include "engine/scene/Node.h"
#include "native/battle/CombatEvent.h"
#include "native/battle/CombatHero.h"
#include "native/battle/CombatStatistics.h"
#include "native/battle/content/Muster.h"
#include "native/battle/model/Battle.h"
#include "native/battle/model/Stepper.h"

namespace tarnvale {
namespace battle {
class BattleView;
}

/// A battle on the stage: what the story's node and the duel's have in common. Each frame it steps the fight as often
/// as is due, reports what has happened, and draws the result.
class BattleNode : public engine::Node {
public:
    using Callback = std::function<void(const CombatEvent&)>;

    /// It is called once for each event, between two steps of the fight, and may call back into the node. The first
    /// event comes no earlier than the node's first frame.
    void registerCallback(Callback callback) { callback_ = std::move(callback); }
    CombatHero& getHero() { return hero_; }
    void setMapWidth(float width);

    void pauseCombat() { setPaused(true); }
    virtual void resumeCombat() { setPaused(false); }

    /// Troops and the general; the hero is not counted.
    int getFrisNum() const { return roster().fighters(battle::Side::Friend); }
    int getEmenysNum() const { return roster().fighters(battle::Side::Enemy); }
    bool isHaveBoss() const { return roster().count(battle::Side::Enemy, battle::Role::Boss) > 0; }
    int getCombatStar() const { return battle_->stars(); }
    CombatStatistics& getStatistics() { return statistics_; }

    const battle::Battle& model() const { return *battle_; }
    /// Where the ground that announced blows will hit is marked on the screen.
    std::vector<engine::Rect> dangerOnScreen() const;

    /// What the player's records say that he takes into a battle.
    static battle::Loadout playersLoadout();
    /// The skeletons of the effects that building a battle of the player's hero against `foes` reads, for reading
    /// them ahead.
    static std::vector<std::string> effectsAhead(std::span<const battle::Fighter> foes = {});
    /// The pictures that the view shows besides its figures and their effects.
    static std::span<const std::string_view> picturesShown();

protected:
    /// `heroModel` is the path of the hero's skeleton.
    BattleNode(std::unique_ptr<battle::Battle> battle, std::string heroModel);

    static battle::Muster muster();
    /// The player's army, if `heroId` is his hero's. Throws `engine::Error` otherwise.
    static battle::Army armyOf(std::string_view heroId);

    /// Passes one of the fight's events on. This knows those that every battle has.
    virtual void relay(const battle::Event& event);
    void send(CombatEvent::Type type, CombatEvent::Payload payload = {}) const;
    /// Draws the fight as it stands, after it has been rearranged between frames.
    void redraw();

    const std::unique_ptr<battle::Battle> battle_;

private:
    friend class CombatHero;

    void runFrame(engine::Seconds elapsed);
    void relayLife(const battle::Event& event) const;
    void setPaused(bool paused);
    const battle::Roster& roster() const { return battle_->world().roster; }

    battle::Stepper stepper_;
    CombatHero hero_{*this};
    CombatStatistics statistics_;
    engine::Handle<battle::BattleView> view_;
    Callback callback_;
    AutoCombatMode autoMode_ = AutoCombatMode::Story;
    bool paused_ = false;
    float reportedX_ = 0;
};

} // namespace tarnvale
