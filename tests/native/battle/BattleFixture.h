#pragma once

#include "engine/system/Files.h"
#include "native/battle/model/Stepper.h"
#include "native/battle/rehearsal/Rehearsal.h"

#include <gmock/gmock.h>

namespace tarnvale::battle {

/// An open field without a script, onto which a test puts whom it likes. The hero stands at `kMiddle`.
class Sandbox : public Battle {
public:
    static constexpr float kMiddle = 1000;

    explicit Sandbox(Army army, std::uint64_t seed = 1) : Battle(std::move(army), seed) { setWidth(3 * kMiddle); }

    void setWidth(float width) final {
        world_.width = width;
        world_.ground = {0, width};
        world_.hero->place.x = kMiddle;
        world_.truce = false;
    }

    /// `offset` counts from the middle.
    Unit& put(Fighter fighter, Side side, float offset, Role role = Role::Soldier) {
        const Fighter& kept = fighters_.emplace_back(std::move(fighter));
        return role == Role::Boss ? bosses_.bringOn(kept, kMiddle + offset)
                                  : world_.bringOn(kept, side, role, kMiddle + offset);
    }

    Unit& heroUnit() { return *world_.hero; }
    Performer& performer() { return performer_; }
    bool won() const override { return false; }
    int stars() const override { return 0; }

private:
    void direct() override {}

    std::deque<Fighter> fighters_;
};

inline void run(Battle& battle, float seconds) {
    for (long steps = std::lround(seconds * kStepsPerSecond); steps > 0; --steps)
        battle.step();
}

inline float lifeLost(const Unit& unit) {
    return unit.attributes().life - unit.life;
}

/// The game's real tables, and fighters made from them.
class BattleFixture : public testing::Test {
protected:
    static constexpr int kRank = 30;

    Loadout intended(int rank = kRank) const { return muster.loadout(battles.rank(rank).intended); }
    /// The intended hero, with nobody and nothing to help him.
    Loadout alone() const { return {.hero = intended().hero}; }

    /// A rat who stands still, never strikes back and is never out of life.
    Fighter dummy(std::string_view id = "GW001") const {
        Fighter fighter = muster.soldier(id, kRank);
        fighter.attributes = {.life = 1e6f, .defence = fighter.attributes.defence, .reach = -1e3f};
        return fighter;
    }

    const engine::Files files{{"assets"}};
    const Content content = Content::read();
    const BattleContent battles = BattleContent::read();
    const Muster muster{content, battles};
};

} // namespace tarnvale::battle
