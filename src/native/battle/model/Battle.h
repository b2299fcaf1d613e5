#pragma once

#include "native/battle/model/Autopilot.h"
#include "native/battle/model/Bosses.h"
#include "native/battle/model/Herald.h"
#include "native/battle/model/Tactics.h"

#include <utility>

namespace tarnvale::battle {

/// A fight, stepped at a fixed rate: commands go in between steps, events and cues come out. This is what a story
/// battle and a duel share; each adds the script that brings enemies on and decides the outcome.
class Battle {
public:
    /// The seconds for which everything stands still before a general's strike.
    static constexpr float kSpotlight = 0.9f;

    Battle(const Battle&) = delete;
    Battle& operator=(const Battle&) = delete;
    virtual ~Battle() = default;

    /// Lays the field out. Call it before the first step.
    virtual void setWidth(float width) = 0;
    void step();

    HeroControl& control() { return control_; }
    void setAutomatic(bool on) { autopilot_.setOn(on); }
    /// False when the hero has no such skill or cannot cast it now.
    bool cast(const std::string& skill);
    /// Calls for the general's strike. False when there is nobody to use one now.
    virtual bool strike() { return false; }
    void healHero(float life) { wounds_.heal(*world_.hero, life); }

    /// What has happened since the last call, in order.
    std::vector<Event> takeEvents() { return std::exchange(world_.events, {}); }
    std::vector<Cue> takeCues() { return std::exchange(world_.cues, {}); }

    const Army& army() const { return army_; }
    const World& world() const { return world_; }
    const Unit& hero() const { return *world_.hero; }
    std::span<const Hazard> hazards() const { return hazards_.all(); }
    virtual std::span<const Bird> birds() const { return {}; }
    /// Whether everything stands still for a general's strike.
    bool spotlit() const { return spotlight_ > 0; }
    /// Whether the hero's side has something to cheer.
    virtual bool won() const = 0;
    /// From 0 to 3.
    virtual int stars() const = 0;
    /// Equal for two battles only when they have gone alike.
    std::uint64_t checksum() const;

protected:
    Battle(Army army, std::uint64_t seed);

    /// The script's part of a step. It comes last, when `world_.fallen` is complete.
    virtual void direct() = 0;
    /// Stops the fighting: blows under way come to nothing.
    void callTruce();
    /// Sends every enemy who still fights off the field.
    void dismissEnemies();
    /// Makes the enemy deadlier the longer a fight goes on beyond `seconds`, so that none goes on for ever.
    void loseTemperAfter(float seconds);

    const Army army_;
    World world_;
    Wounds wounds_{world_};
    Motion motion_{world_};
    Hazards hazards_{world_, wounds_};
    Performer performer_{world_, hazards_};
    Bosses bosses_{world_, performer_};
    HeroControl control_{world_, performer_};
    float spotlight_ = 0;

private:
    Tactics tactics_{world_, performer_};
    Autopilot autopilot_{world_, control_, hazards_, motion_};
    Herald herald_{world_};
};

} // namespace tarnvale::battle
