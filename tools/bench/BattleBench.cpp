// What a step of the battle model costs, and how that grows with the number of units.
#include "engine/system/Files.h"
#include "native/battle/content/Muster.h"
#include "native/battle/model/Battle.h"
#include "native/battle/model/Stepper.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using namespace tarnvale;
using namespace tarnvale::battle;

constexpr int kRank = 40;
constexpr int kUnits = 60;
constexpr int kWarmUp = 10 * kStepsPerSecond;

/// Two armies of every troop on one ordinary field, in which whoever falls is replaced at once.
class Melee : public Battle {
public:
    Melee(const Muster& muster, const Content& content, const BattleContent& battles, int units)
        : Battle(muster.army(muster.loadout(battles.rank(kRank).intended)), 1) {
        for (const TroopRow& troop : content.troops)
            troops_.push_back(muster.soldier(troop.id, kRank));
        setWidth(3000);
        for (int count = 1; count < units; ++count)
            recruit(count % 2 ? Side::Enemy : Side::Friend);
        for (int steps = 0; steps < kWarmUp; ++steps)
            advance();
    }

    void setWidth(float width) final {
        world_.width = width;
        world_.ground = {0, width};
        world_.hero->place.x = width / 2;
        world_.truce = false;
    }

    void advance() {
        step();
        benchmark::DoNotOptimize(takeEvents());
        benchmark::DoNotOptimize(takeCues());
    }

    bool won() const override { return false; }
    int stars() const override { return 0; }

private:
    void direct() override {
        for (Unit* unit : world_.fallen) {
            if (unit->role == Role::Hero)
                world_.roster.revive(*unit);
            else
                recruit(unit->side);
        }
    }

    void recruit(Side side) {
        const float distance = world_.dice.between(200, 600);
        world_.bringOn(troops_[recruited_++ % troops_.size()], side, Role::Soldier,
                       world_.width / 2 + (side == Side::Enemy ? distance : -distance));
    }

    std::vector<Fighter> troops_;
    std::size_t recruited_ = 0;
};

/// The seconds that it takes to simulate one second of the fight.
double timeOneSecond(Melee& melee) {
    const auto start = std::chrono::steady_clock::now();
    for (int steps = 0; steps < kStepsPerSecond; ++steps)
        melee.advance();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The two sizes take turns, so that a busy machine slows both alike.
void battleOf60And480Units(benchmark::State& state) {
    const engine::Files files({engine::programFolder() / "res"});
    const Content content = Content::read();
    const BattleContent battles = BattleContent::read();
    const Muster muster(content, battles);
    Melee small(muster, content, battles, kUnits);
    Melee large(muster, content, battles, 8 * kUnits);

    double smallTime = 0;
    double largeTime = 0;
    for (auto _ : state) {
        smallTime += timeOneSecond(small);
        largeTime += timeOneSecond(large);
    }
    state.counters["60 units, times real time"] = double(state.iterations()) / smallTime;
    state.counters["cost of 8 times the units"] = largeTime / smallTime;
}
BENCHMARK(battleOf60And480Units)->Iterations(300)->Unit(benchmark::kMillisecond);

} // namespace
