#pragma once

#include "native/battle/content/BattleTables.h"
#include "native/tables/Tables.h"

namespace tarnvale::battle {

/// What a player takes into a battle, in the figures of his records.
struct Loadout {
    struct Skill {
        std::string id;
        int level = 1;
    };

    struct Companion {
        std::string id;
        Stats stats;
    };

    Stats hero;
    std::vector<Skill> skills;
    std::vector<Companion> troops;
    std::map<int, Companion> generals; ///< by queue
};

/// Turns rows and records into the fighters and plans that a battle starts from. The tables must outlive the battle.
class Muster {
public:
    static constexpr std::string_view kHeroId = "000001";
    /// The figure that is escorted where a level names nobody.
    static constexpr std::string_view kTravellerId = "traveller";

    Muster(const Content& content, const BattleContent& battles) : content_(content), battles_(battles) {}

    Army army(const Loadout& loadout) const;
    LevelPlan level(int number, int difficulty) const;
    DuelPlan duel() const;
    /// The loadout of a player who has come as far as `progress`.
    Loadout loadout(const Progress& progress) const;

    /// A troop or a general with those figures.
    Fighter companion(std::string_view id, const Stats& stats) const;
    Fighter soldier(std::string_view id, int rank) const;
    /// `might` multiplies its life and `force` its attack.
    Fighter boss(std::string_view id, int rank, float might, float force = 1) const;

private:
    Move skill(const Loadout::Skill& skill, const Stats& hero) const;
    TaskPlan task(const LevelTaskRow& row, int rank, const DifficultyRow& difficulty) const;
    Fighter ward(const LevelTaskRow& row, int rank) const;
    Fighter obstacle(const ObstacleSort& sort, int rank) const;
    void shareRewards(LevelPlan& plan, int number, int difficulty) const;

    const Content& content_;
    const BattleContent& battles_;
};

} // namespace tarnvale::battle
