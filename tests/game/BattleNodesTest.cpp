/*
 * Plays battles through their scene nodes and checks what those nodes report and leave in the
 * player's data. A test begins with a fresh session, a player of level 14 and an empty scene. A
 * battle staged there has its events copied into one shared list and handed on to an optional
 * answer, which can end dialogues. Tests command the hero, step the game until a named event
 * arrives, and compare the list with the node and the database.
 */
#include "engine/animation/Skeleton.h"
#include "engine/scene/Director.h"
#include "native/battle/DChallengeManagerNode.h"
#include "native/battle/DCombatManagerNode.h"
#include "playtest/Commands.h"

#include <gmock/gmock.h>

#include <sstream>

namespace tarnvale {
namespace {

using namespace engine;
using testing::ElementsAre;

const std::string kHeroModel = "resources/armatures/phone/soldier/hero-LV2";

class BattleNodesTest : public testing::Test {
protected:
    /// What is kept of an event.
    struct Heard {
        std::string name;
        std::string id;
        int hp = 0;
        int oldHp = 0;
    };

    BattleNodesTest() { restart(); }

    // Emplacing destroys the previous session before the next is built, so a test may call this
    // again to begin anew. The answer is not reset; it stays until the next story battle replaces
    // it.
    void restart() {
        session.emplace(Game::Options{.simulation = Simulation{}}, output);
        std::istringstream script("player 阿斗\nset level 14");
        EXPECT_TRUE(playtest::runScript(*session, script, "script", output));
        Director::current().replaceScene(create<Scene>());
        session->frame();
        heard.clear();
    }

    static DDbManager& db() { return DDbManager::getShareInstance(); }

    template <class Battle>
    Handle<Battle> stage(std::unique_ptr<Battle> made, float width) {
        Handle<Battle> node = Director::current().scene().addChild(std::move(made));
        node->getHero().setSkin("2");
        node->setMapWidth(width);
        node->registerCallback([this](const CombatEvent& event) {
            heard.push_back(
                {std::string(event.getEventName()), std::string(event.getId()), event.getHp(), event.getOldHp()});
            if (answer)
                answer(event);
        });
        return node;
    }

    /// A story battle whose dialogues end from within the callback, as they do where a task has none.
    Handle<DCombatManagerNode> story(std::string_view level, const std::function<void(const CombatEvent&)>& also = {}) {
        auto node = stage(DCombatManagerNode::create("000001", kHeroModel, level, 1), 3000);
        // Both captures are copies because the lambda is kept after this function returns, when a
        // temporary passed as also is gone. The dialogue is ended first, so also runs after that.
        answer = [node, also](const CombatEvent& event) {
            if (event.type() == CombatEvent::Type::NotifStartTask || event.type() == CombatEvent::Type::NotifFinishTask)
                node->taskPlayFinish();
            if (also)
                also(event);
        };
        return node;
    }

    std::vector<Heard> all(std::string_view name) const {
        std::vector<Heard> found;
        std::ranges::copy_if(heard, std::back_inserter(found), [&](const Heard& each) { return each.name == name; });
        return found;
    }

    /// In long frames, since nothing here is looked at.
    bool until(std::string_view name, Seconds limit = 180s) {
        // Only an event that arrives during the call counts, since the number already heard is
        // taken first. The default limit allows 180 / 0.25 = 720 steps, and a limit of 5 s allows
        // 20; when it runs out, the result is false.
        const std::size_t before = all(name).size();
        for (; limit > 0s && all(name).size() == before; limit -= 0.25s)
            session->game().step(0.25s);
        session->throwIfFailed();
        return all(name).size() > before;
    }

    std::ostringstream output;
    std::optional<playtest::Session> session;
    std::vector<Heard> heard;
    std::function<void(const CombatEvent&)> answer;
};

TEST_F(BattleNodesTest, TheSameSeedAndCommandsGiveTheSameBattleAtAnyFrameRate) {
    const auto checksumAt = [&](int rate, bool summons = true) {
        restart();
        db().player().setSkillId("S001");
        db().player().setCorpsId("GW001");
        const auto node = story("GKA009");
        CombatHero& hero = node->getHero();
        // With summons false the second command does nothing but still takes its turn, so the
        // later ones come at the same moments in either run.
        const std::function<void()> commands[] = {[&] { hero.rightTouch(); },
                                                  [&] { summons ? node->addFriend("GW001") : void(); },
                                                  [&] { hero.endTouch(); },
                                                  [&] { hero.attackSkill("S001"); },
                                                  [&] { hero.jump(); },
                                                  [&] { hero.leftTouch(); },
                                                  [&] { hero.setAutoCombat(true, AutoCombatMode::Story); }};
        session->game().step(0s);
        for (const auto& command : commands) {
            command();
            // Each command gets 1.5 s whatever the rate: 45 frames at 30, 90 at 60 and 216 at 144.
            // Seven commands make 10.5 s.
            for (int frame = 0; frame < rate * 3 / 2; ++frame)
                session->game().step(Seconds(1.0 / rate));
        }
        // Equal checksums would prove little if the hero had never hit anybody.
        EXPECT_GT(node->model().hero().hitsLanded, 0);
        return node->model().checksum();
    };
    const std::uint64_t usual = checksumAt(60);
    EXPECT_EQ(checksumAt(30), usual);
    EXPECT_EQ(checksumAt(144), usual);
    // Shows that the checksum does react to a different course of battle; a constant one would
    // pass the two lines above.
    EXPECT_NE(checksumAt(60, false), usual);
}

TEST_F(BattleNodesTest, TheHeroMovesEvenlyInEveryFrameAndNotAtAllWhilePaused) {
    const auto node = story("GKA001");
    CombatHero& hero = node->getHero();
    hero.rightTouch();
    session->wait(0.2s);
    // The way of one frame is the speed per second divided by the rate: a speed of 288 would give
    // 2.
    const float stride = float(db().player().getSpeedAddition()) / 144;
    for (int frame = 0; frame < 20; ++frame) {
        const float before = hero.getPositionX();
        heard.clear();
        session->game().step(Seconds(1.0 / 144));
        EXPECT_NEAR(hero.getPositionX() - before, stride, 0.05);
        EXPECT_EQ(all("moveUpdate").size(), 1u);
    }

    node->pauseCombat();
    const std::uint64_t paused = node->model().checksum();
    // Twenty steps of 0.25 s must bring no movement, and the equal checksum shows that nothing
    // else it covers has changed either.
    EXPECT_FALSE(until("moveUpdate", 5s));
    EXPECT_EQ(node->model().checksum(), paused);
    node->resumeCombat();
    EXPECT_TRUE(until("moveUpdate", 1s));
}

TEST_F(BattleNodesTest, AStoryBattleTellsItsCallersWhatTheyRelyOn) {
    std::set<std::string> bosses;
    std::set<int> broken;
    const auto node = story("GKA003", [&](const CombatEvent& event) {
        if (event.type() == CombatEvent::Type::HpChangeSoldier && event.getId() == "14")
            bosses.insert(event.getSoldierData().getName());
        if (event.type() == CombatEvent::Type::HpChangeGate && event.getHp() == 0)
            broken.insert(event.getItemData().getIndex());
    });
    std::vector<std::string> obstacles;
    for (int index = 0; index < node->getObstacleSize(); ++index) {
        const ObstacleItem& item = *node->getObstacleFormIndex(index);
        obstacles.push_back(
            fmt::format("{} {} {} {}", item.getLevelsId(), item.getObstacleId(), item.getPos(), item.isFriend()));
    }
    EXPECT_THAT(obstacles, ElementsAre("GKA003 GW022 5 true", "GKA003 GW022 95 false", "GKA003 GW023 30 false",
                                       "GKA003 GW023 56 false", "GKA003 GW024 43 false"));
    EXPECT_EQ(node->getHero().attackSkill("S001"), CombatHero::kRefused);
    EXPECT_FALSE(node->getTaskManager().isFinish());

    // Read before the fight, so that the difference taken later is what this battle paid: 16 coins
    // for each dataChangeHero, so ten of them would make 160.
    const Amount coins = db().player().getCoins();
    node->getHero().setAutoCombat(true, AutoCombatMode::Story);
    ASSERT_TRUE(until("combatSucceed"));

    EXPECT_EQ(all("notifStartTask").front().id, "RW003001");
    EXPECT_EQ(all("notifFinishTask").size(), node->getTaskManager().getTaskList().size());
    EXPECT_TRUE(node->getTaskManager().isFinish());
    EXPECT_THAT(bosses, ElementsAre("武灵"));
    EXPECT_THAT(broken, ElementsAre(2, 3, 4));
    EXPECT_EQ(all("soldierDead").back().id, "14");
    EXPECT_FALSE(all("autoAddSoldier").empty() || all("autoPutSkill").empty() || all("autoPutCut").empty());
    EXPECT_EQ(db().player().getCoins() - coins, 16 * std::ssize(all("dataChangeHero")));
    EXPECT_EQ(node->getCombatStar(), 3);

    // Settling twice must count the fallen once: 12 dead soldiers leave 12 in the store, not 24.
    node->getStatistics().settlement();
    node->getStatistics().settlement();
    EXPECT_EQ(PrefStore::getInstance().getInteger(CombatStatistics::kEnemiesBeaten), std::ssize(all("soldierDead")));
}

TEST_F(BattleNodesTest, GeneralsFallInTurnAndARevivedHeroFightsOn) {
    db().getGreatSoldier("GW055")->setOpen(GeneralState::Placed, Queue::First);
    db().getGreatSoldier("GW054")->setOpen(GeneralState::Placed, Queue::Second);
    std::vector<int> queues;
    const auto node = story("GKA076", [&](const CombatEvent& event) {
        if (event.type() == CombatEvent::Type::GreatSoldierIsDead)
            queues.push_back(event.getQueue());
    });
    node->getHero().setAutoCombat(true, AutoCombatMode::Story);
    // Each pass takes one defeat and one revival, until both generals have fallen. The assertion
    // leaves the test if no defeat comes within the limit of until.
    while (queues.size() < 2) {
        ASSERT_TRUE(until("combatFailed"));
        EXPECT_EQ(node->getHero().getHp(), 0);
        node->resurgence();
        EXPECT_EQ(node->getHero().getHp(), db().player().getLifeAddition());
    }
    EXPECT_THAT(queues, ElementsAre(2, 0));
    EXPECT_EQ(db().player().getGreatSoldier(), "GW054");
    EXPECT_EQ(db().getIllustrate().at("GW012"), Illustrate::Seen);

    // The fall of the first general made the second the player's own. Removing the node must put
    // the first one back, so that the change does not outlast the battle.
    node->removeFromParent();
    EXPECT_EQ(db().player().getGreatSoldier(), "GW055");
}

TEST_F(BattleNodesTest, TheDuelWaitsForEachIntroAndCountsItsStages) {
    // Staged without an answer, so no callback ends the intro. The hero fights automatically, yet
    // 10 s must pass without a skill until resumeCombat lets the duel go on.
    const auto node = stage(DChallengeManagerNode::create("000001", kHeroModel), 1334);
    node->getHero().setAutoCombat(true, AutoCombatMode::Duel);
    node->setBossNum(1);
    EXPECT_FALSE(until("autoPutSkill", 10s));
    EXPECT_TRUE(node->isHaveBoss());
    node->resumeCombat();
    ASSERT_TRUE(until("combatSucceed"));
    EXPECT_EQ(all("combatSucceed").back().hp, 2);
    EXPECT_EQ(all("soldierDead").back().hp, 1);
    int percent = 100;
    // The reports must form a chain without gaps, each old value being the new value of the one
    // before. From 100 to 70 and then 70 to 0 passes; from 100 to 70 and then 60 to 0 does not.
    for (const Heard& report : all("hpChangeSoldier"))
        EXPECT_EQ(report.oldHp, std::exchange(percent, report.hp));
    EXPECT_EQ(percent, 0);

    node->setBossNum(44);
    node->resumeCombat();
    ASSERT_TRUE(until("combatFailed"));
    // The loss comes at stage 44 but reports 1: in these outcomes hp carries a count instead of a
    // life.
    EXPECT_EQ(all("combatFailed").back().hp, 1);
    EXPECT_TRUE(all("autoAddSoldier").empty() && all("autoPutCut").empty());
}

TEST_F(BattleNodesTest, ACrowdDoesNotRoar) {
    db().player().setCorpsId("GW001");
    const auto node = story("GKA035");
    node->getHero().rightTouch();
    for (int count = 0; count < 15; ++count)
        node->addFriend("GW001");
    ASSERT_TRUE(until("resumeCombo"));
    // Throws away the sounds made so far, so that the next call returns those of the following 3 s
    // alone. From 7 to 35 are accepted; the lower bound keeps a silent battle from passing.
    session->takeSounds();
    session->wait(3s);
    EXPECT_THAT(session->takeSounds().size(), testing::AllOf(testing::Gt(6u), testing::Lt(36u)));
}

TEST_F(BattleNodesTest, EveryEffectSoundAndFigureThatABattleCanShowExists) {
    const BattleTables& tables = BattleTables::current();
    for (const auto& [name, effect] : tables.looks.effects)
        EXPECT_TRUE(Skeleton(effect.skeleton).hasAnimation(effect.animation)) << name;

    // A battle preloads every sound as it is made.
    story("GKA001");
    for (int level = 1; level <= kLevelCount; ++level) {
        EXPECT_THAT(db().levelUnits(levelIdOf(level)), testing::Contains(Diary_Target(levelIdOf(level))));
    }
    // Traveller, troops and champions share one list because each figure must have the same four
    // animations.
    std::vector<std::string> figures{tables.looks.traveller};
    for (const TroopRow& troop : Tables::current().troops)
        figures.push_back(DCommon::resource(troop.id));
    for (const auto& [id, champion] : tables.champions)
        figures.push_back(DCommon::resource(id));
    for (const std::string& path : figures) {
        const Skeleton figure(path);
        for (const char* animation : {"wait", "walk", "hit", "die"})
            EXPECT_TRUE(figure.hasAnimation(animation)) << path << " has no " << animation;
    }
}

} // namespace
} // namespace tarnvale
