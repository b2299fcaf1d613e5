// What a crowded story battle costs a frame on the screen: the field, its weather, the fight's figures and effects,
// and the heads-up layer, updated and batched into draw calls.
#include "Game.h"
#include "app/common/Services.h"
#include "app/layers/battle/CombatLayer.h"
#include "app/layers/battle/CombatUiLayer.h"
#include "app/views/CombatScene.h"
#include "engine/system/TemporaryFolder.h"
#include "native/battle/content/BattleTables.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using namespace tarnvale;

constexpr engine::Seconds kFrame{1.0 / 60};
constexpr int kLevel = 70;
constexpr int kDifficulty = 2;
constexpr int kUnits = 60;

/// A player with the growth meant for the level, its skills and troops slotted and a general placed.
void grow() {
    const battle::Progress progress =
        BattleTables::current().rank(BattleTables::current().rankOf(kLevel, kDifficulty)).intended;
    PlayerData& player = db().createPlayerData("试玩");
    player.setExp(Tables::current().hero.levels.row(progress.hero).exp);
    player.upgrade();
    for (const std::string& id : progress.skills) {
        db().getSkill(id).setOpen(true);
        player.openSkillButton();
        player.setSkillId(id);
    }
    for (const std::string& id : progress.troops) {
        db().getSoldier(id).setOpen(true);
        player.openCorpsButton();
        player.setCorpsId(id);
    }
    if (GreatSoldierData* general = db().getGreatSoldier(progress.general))
        general->setOpen(GeneralState::Placed);
}

/// Sends in one more troop while the field holds fewer than the crowd.
void reinforce(DCombatManagerNode& fight, int turn) {
    const std::vector<std::string> troops = player().getCorpsList();
    if (fight.getFrisNum() + fight.getEmenysNum() + 1 < kUnits)
        fight.addFriend(troops.at(std::size_t(turn) % troops.size()));
}

void crowdedBattle(benchmark::State& state) {
    const engine::TemporaryFolder save;
    Game game({.saveFolder = save.path(), .simulation = engine::Simulation{}});
    grow();
    auto scene = create<CombatScene>();
    scene->setMapId(kLevel);
    scene->setSelectDiff(kDifficulty);
    scene->isOpenSpecial_ = true;
    const Handle<CombatScene> battle = Director::current().replaceSceneWith(std::move(scene));
    game.step(kFrame);
    game.step(kFrame);
    CombatLayer& controller = *battle->mapScene()->combatLayer();
    controller.setAutoCombat(true);
    DCombatManagerNode& fight = *controller.combatManager_;
    // The army marches on the enemy until the field holds the crowd; troops are sent to fill it.
    for (int frame = 0; frame < 60 * 60 && fight.getFrisNum() + fight.getEmenysNum() < kUnits; ++frame) {
        if (frame % 60 == 0)
            controller.addHp(100000);
        if (frame % 10 == 0)
            reinforce(fight, frame / 10);
        game.step(kFrame);
    }

    std::vector<double> milliseconds;
    std::vector<int> calls;
    int drawCalls = 0;
    int units = 0;
    int frames = 0;
    for (auto _ : state) {
        if (++frames % 60 == 0)
            controller.addHp(100000);
        if (frames % 10 == 0)
            reinforce(fight, frames / 10);
        const auto start = std::chrono::steady_clock::now();
        game.step(kFrame);
        engine::Renderer& renderer = game.engine().draw();
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        drawCalls = std::max(drawCalls, renderer.drawCalls());
        calls.push_back(renderer.drawCalls());
        units = std::max(units, fight.getFrisNum() + fight.getEmenysNum() + 1);
        renderer.present();
    }
    std::ranges::sort(milliseconds);
    state.counters["update_and_batching_ms"] = milliseconds[milliseconds.size() / 2];
    std::ranges::sort(calls);
    state.counters["draw_calls_median"] = calls[calls.size() / 2];
    state.counters["draw_calls_at_most"] = drawCalls;
    state.counters["units_at_most"] = units;
}
BENCHMARK(crowdedBattle)->Iterations(600)->Unit(benchmark::kMillisecond);

} // namespace
