/*
 * Sets up short battles with few units, steps them and judges the rules of fighting by what can be
 * measured: places, life lost, statuses and cues. Ordinary fighting is tried with real presses or
 * with troops on a field whose hero is kept out of the way. Skills and strikes go through one
 * shared routine that turns a move into a record of its effects, so that moves can be compared
 * with each other. Announced boss moves are played twice, once against a passive hero and once
 * against an automatic one. Many checks compare two runs that differ in a single setting, so a
 * change of balance breaks them only when it upsets that relation.
 */
#include "BattleFixture.h"

#include "native/battle/content/Reading.h"
#include "native/rules/Formulas.h"

namespace tarnvale::battle {
namespace {

using testing::ElementsAre;

class FightingTest : public BattleFixture {
protected:
    /// A field on which the hero is too far off to matter, and cannot be hurt.
    std::unique_ptr<Sandbox> troopField() const {
        auto field = std::make_unique<Sandbox>(muster.army(alone()));
        field->heroUnit().place.x = 3 * Sandbox::kMiddle;
        field->heroUnit().sheltered = true;
        return field;
    }

    // `word` is turned into a unit id by unitNamed, and the id must exist in content.troops, since
    // at() throws on an unknown key. The troop gets the stats of its own row.
    Fighter troop(std::string_view word) const {
        const std::string id = unitNamed(word);
        return muster.companion(id, content.troops.at(id).stats);
    }

    /// What one troop does to a dummy of another family in half a minute.
    float damageDone(std::string_view attacker, std::string_view victim) const {
        // Each call builds a field of its own, so two results differ only by the pair of families.
        // `target` refers into that field and is read before it is destroyed.
        const auto field = troopField();
        field->put(troop(attacker), Side::Friend, 0);
        const Unit& target = field->put(dummy(unitNamed(victim)), Side::Enemy, 150);
        run(*field, 30);
        return lifeLost(target);
    }
};

TEST_F(FightingTest, TheHeroWalksUpToAFoeAndStrikesAChainOfFive) {
    Sandbox field(muster.army(alone()));
    const Unit& foe = field.put(dummy(), Side::Enemy, 400);
    field.control().press(1);

    std::vector<std::string> chain;
    // A move lasts many steps, so it is recorded only when the performance serial changes:
    // exchange stores the new serial and returns the old one. Six entries are collected because
    // the sixth shows that the chain starts again, and by then the fifth move is over and its push
    // can be measured.
    for (int serial = 0; chain.size() < 6; field.step())
        if (std::exchange(serial, field.hero().performance.serial) != field.hero().performance.serial)
            chain.push_back(field.hero().performance.move->animation);

    EXPECT_THAT(chain, ElementsAre("atk1", "atk2", "atk3", "atk4", "atk5", "atk1"));
    EXPECT_LT(field.hero().place.x, foe.place.x);
    // Offsets count from kMiddle, so the foe began at kMiddle + 400 and must have been pushed more
    // than 100 further.
    EXPECT_GT(foe.place.x, Sandbox::kMiddle + 500) << "the last blow throws back";
}

TEST_F(FightingTest, TurningAwayBreaksAnAttackOffBeforeItLands) {
    Sandbox field(muster.army(alone()));
    const Unit& foe = field.put(dummy(), Side::Enemy, 100);
    // Long enough for the hero to begin an attack, which the ASSERT confirms, but too short for
    // the blow to land. Otherwise the turn would come too late to break anything off.
    run(field, 0.05f);
    ASSERT_TRUE(field.hero().performing());
    field.control().press(-1);
    run(field, 0.5f);
    EXPECT_EQ(lifeLost(foe), 0);
    EXPECT_LT(field.hero().place.x, Sandbox::kMiddle - 100);
}

TEST_F(FightingTest, OnlyAQuickSecondPressInTheSameDirectionDashes) {
    // Plays two taps with a pause between them and tells whether a dash came of it. Each press is
    // released before the next step, so walking adds next to nothing to the distance, and abs lets
    // one test serve both directions. The 20 is slack on the full dash length.
    const auto dashes = [&](int first, float pause, int second) {
        Sandbox field(muster.army(alone()));
        field.control().press(first);
        field.control().release();
        run(field, pause);
        field.control().press(second);
        field.control().release();
        run(field, 0.5f);
        return std::abs(field.hero().place.x - Sandbox::kMiddle) > HeroControl::kDashLength - 20;
    };
    EXPECT_TRUE(dashes(1, 0.2f, 1));
    EXPECT_TRUE(dashes(-1, 0.2f, -1));
    // The same two taps as in the first case, only 0.6 s apart instead of 0.2, so the pause alone
    // decides.
    EXPECT_FALSE(dashes(1, 0.6f, 1));
    EXPECT_FALSE(dashes(1, 0.2f, -1));
}

TEST_F(FightingTest, EachOfTheSevenStatsMatters) {
    // The share of his life left, what he has dealt and how far he has come, after a walk into a fight.
    const auto fight = [&](const Stats& stats) {
        Sandbox field(muster.army({.hero = stats}));
        Fighter sparring = muster.soldier("GW016", kRank);
        // So much life that the sparring partner outlasts the 41 s, which keeps the damage dealt
        // from being capped by its death.
        sparring.attributes.life = 1e6f;
        const Unit& foe = field.put(sparring, Side::Enemy, 900);
        field.control().press(1);
        run(field, 1);
        // Taken after one second, with the foe placed 900 away, so that it measures speed and not
        // the fight.
        const float walked = field.hero().place.x;
        run(field, 40);
        return std::array{field.hero().lifeShare(), lifeLost(foe), walked};
    };
    // These values index the array that `fight` returns, so both must keep the same order.
    enum Measure { Life, Dealt, Walked };
    const std::tuple<Stat, int, Measure> gains[] = {{&Stats::life, 900, Life},   {&Stats::attack, 60, Dealt},
                                                    {&Stats::defence, 90, Life}, {&Stats::speed, 60, Walked},
                                                    {&Stats::dodge, 4500, Life}, {&Stats::crit, 5000, Dealt},
                                                    {&Stats::agile, 50, Dealt}};
    const auto plain = fight(alone().hero);
    for (const auto& [stat, gain, measure] : gains) {
        Stats stats = alone().hero;
        // `stat` is a pointer to a member, so each turn raises one stat and leaves the other six
        // as in the plain run. The measure must then grow by more than 3%: a life share of 0.50
        // would have to pass 0.515.
        stats.*stat += gain;
        EXPECT_GT(fight(stats)[measure], plain[measure] * 1.03f) << "with " << gain << " more";
    }
}

TEST_F(FightingTest, FamiliesCounterEachOther) {
    // Attacker, a family that it beats, and one of like defence that it does not.
    const std::array<std::string_view, 3> counters[] = {
        {"rat1", "alpaca1", "rat1"},  {"duck1", "bat1", "duck1"}, {"chicken1", "rat1", "alpaca1"},
        {"alpaca1", "duck1", "rat1"}, {"bear1", "rat1", "duck1"}, {"rhino1", "duck1", "chicken1"},
        {"bat1", "chicken1", "duck1"}};
    for (const auto& [attacker, prey, other] : counters)
        EXPECT_GT(damageDone(attacker, prey), 1.25f * damageDone(attacker, other)) << attacker;

    EXPECT_LT(damageDone("duck1", "rhino1"), 0.4f * damageDone("duck1", "rat1")) << "a shield stops arrows";
    EXPECT_EQ(damageDone("rat1", "bat1"), 0) << "a bat that does not swoop is out of a pike's reach";
}

TEST_F(FightingTest, OnlyGroupAttackersHitMoreThanOne) {
    for (const TroopRow& row : content.troops) {
        // Higher tiers are passed over, so one fight is run for each row of the lowest tier.
        if (row.tier > 1)
            continue;
        const auto field = troopField();
        const Unit& attacker = field->put(muster.companion(row.id, row.stats), Side::Friend, 0);
        // The three stand within 20 of each other, so a group blow can reach them all.
        for (const float offset : {90.f, 100.f, 110.f})
            field->put(dummy(), Side::Enemy, offset);
        // Stops at the step in which the first blow lands. A second blow would add to hitsLanded
        // and blur the difference between 3 and 1.
        while (attacker.hitsLanded == 0)
            field->step();
        EXPECT_EQ(attacker.hitsLanded, row.isAttackGroup ? 3 : 1) << row.id;
    }
}

TEST_F(FightingTest, ACrowdSpreadsOverTheDepthOfTheGround) {
    const auto field = troopField();
    std::vector<const Unit*> crowd;
    for (int count = 0; count < 5; ++count) {
        Unit& rat = field->put(troop("rat1"), Side::Friend, 0);
        // All five start at the same place and depth, so whatever spread is found later must come
        // from their own movement.
        rat.place.depth = 0;
        crowd.push_back(&rat);
    }
    field->put(dummy(), Side::Enemy, 400);
    run(*field, 6);
    // The projection compares the units by depth, while `front` and `back` remain pointers to the
    // units themselves.
    const auto [front, back] = std::ranges::minmax(crowd, {}, [](const Unit* unit) { return unit->place.depth; });
    EXPECT_GT(back->place.depth - front->place.depth, 1);
}

/// What a move did to a line of dummies, and to a wounded hero and troop.
struct Aftermath {
    float damage = 0;
    float thrown = 0; ///< how far the nearest dummy ended from its place
    float healed = 0;
    // Gathered after every step, so a status that has run out by the end is still listed.
    std::set<Status> onFoes;
    std::set<Status> onFriends;
    std::size_t friends = 0;
    std::vector<int> hits; ///< on each dummy

    // Reduces a move to what makes it distinct. Damage is left out, so two moves that differ only
    // in strength count as alike. The throw is rounded to units of 40: 250 gives 6 and 270 gives
    // 7, which hides small differences.
    auto traits() const { return std::tuple(std::lround(thrown / 40), healed > 0, onFoes, onFriends, friends, hits); }
};

class MovesTest : public FightingTest {
protected:
    /// `perform` is given the field and the nearest dummy.
    Aftermath aftermathOf(const Loadout& loadout, const std::function<void(Sandbox&, const Unit&)>& perform) const {
        Sandbox field(muster.army(loadout));
        Unit& hero = field.heroUnit();
        // Almost no life is left, so there is room for the whole healing, and life minus 1 is the
        // amount healed.
        hero.life = 1;
        std::vector<const Unit*> foes;
        // The even spacing lets `hits` show how far a move reaches: 1, 1, 1, 0 means that it got
        // to 400 but not to 500.
        for (const float offset : {200.f, 300.f, 400.f, 500.f})
            foes.push_back(&field.put(dummy(), Side::Enemy, offset));
        perform(field, *foes.front());

        Aftermath result{.hits = std::vector<int>(foes.size())};
        for (int steps = 0; steps < 3 * kStepsPerSecond; ++steps) {
            // Nobody is to add an ordinary attack.
            for (Unit* unit : field.world().roster.line(Side::Friend))
                unit->stagger = unit->performing() ? 0 : 1;
            // The stagger above is set anew before each step, because a unit that finishes its
            // move would otherwise be free to attack in the next one.
            field.step();
            // Only cues with a positive amount on one of the dummies count, so a move that strikes
            // the same dummy twice gives it 2.
            for (const Cue& cue : field.takeCues())
                if (const auto foe = std::ranges::find(foes, cue.unit); foe != foes.end() && cue.amount > 0)
                    ++result.hits[std::size_t(foe - foes.begin())];
            for (const Unit* unit : field.world().roster.present())
                for (int status = 0; status < kStatusCount; ++status)
                    if (unit->statuses.has(Status(status)))
                        (unit->side == Side::Enemy ? result.onFoes : result.onFriends).insert(Status(status));
        }
        for (const Unit* foe : foes)
            result.damage += lifeLost(*foe);
        // The nearest dummy was put at offset 200, so ending at kMiddle + 470 gives 270.
        result.thrown = foes.front()->place.x - Sandbox::kMiddle - 200;
        result.healed = hero.life - 1;
        result.friends = field.world().roster.line(Side::Friend).size();
        return result;
    }

    // Critical hits are switched off so that luck cannot disturb the comparison of levels. The
    // skill is the only one in the loadout, and a refused cast fails the test.
    Aftermath ofSkill(const std::string& id, int level = 1) const {
        Loadout loadout = alone();
        loadout.hero.crit = 0;
        loadout.skills = {{id, level}};
        return aftermathOf(loadout, [&](Sandbox& field, const Unit&) { EXPECT_TRUE(field.cast(id)); });
    }
};

TEST_F(MovesTest, EverySkillDoesItsOwnThing) {
    EXPECT_THAT(ofSkill("S001").onFoes, ElementsAre(Status::Burning));
    EXPECT_THAT(ofSkill("S002").onFoes, ElementsAre(Status::Frozen));
    EXPECT_GT(ofSkill("S003").thrown, 250);
    EXPECT_THAT(ofSkill("S004").hits, ElementsAre(1, 1, 1, 0));
    EXPECT_THAT(ofSkill("S005").onFriends, ElementsAre(Status::Shielded));
    EXPECT_EQ(ofSkill("S006").healed, skillPower(content.skills.at("S006"), 1));
    EXPECT_THAT(ofSkill("S007").onFriends, ElementsAre(Status::Rallied));
    // This skill strikes repeatedly: each of the four dummies must be hit at least four times.
    EXPECT_THAT(ofSkill("S008").hits, testing::Each(testing::Ge(4)));

    for (const char* id : {"S001", "S002", "S003", "S004", "S008"})
        EXPECT_GT(ofSkill(id, 9).damage, 5 * ofSkill(id).damage) << id;
    EXPECT_EQ(ofSkill("S006", 4).healed, skillPower(content.skills.at("S006"), 4));
}

TEST_F(MovesTest, AShieldTakesExactlyItsFigure) {
    Loadout loadout = alone();
    loadout.skills = {{"S005", 3}};
    Sandbox field(muster.army(loadout));
    ASSERT_TRUE(field.cast("S005"));
    EXPECT_FALSE(field.cast("S005")) << "he is in the middle of casting";
    EXPECT_FALSE(field.cast("S001")) << "it is in no slot";
    // Gives the cast time to finish, since the shield is examined directly afterwards.
    run(field, 1);

    const auto figure = float(skillPower(content.skills.at("S005"), 3));
    Statuses& statuses = field.heroUnit().statuses;
    // absorb returns the part of a blow that gets through. After figure - 10 there are 10 left in
    // the shield, so a blow of 25 lets 15 pass and uses the shield up.
    EXPECT_EQ(statuses.absorb(figure - 10), 0);
    EXPECT_NEAR(statuses.absorb(25), 15, 0.1);
    EXPECT_FALSE(statuses.has(Status::Shielded));
}

TEST_F(MovesTest, NoTwoStrikesAreAlikeAndAllAreWorthTheirWait) {
    // Keyed by traits, with the id of the first general who showed them, so that a failure can
    // name both.
    std::map<decltype(Aftermath().traits()), std::string> seen;
    for (const GeneralRow& row : content.generals) {
        const Fighter general = muster.companion(row.id, row.stats);
        const Aftermath result = aftermathOf(alone(), [&](Sandbox& field, const Unit& foe) {
            // The strike is begun directly, without waiting for the general to be ready, and aimed
            // at the nearest dummy.
            field.performer().begin(field.put(general, Side::Friend, 0, Role::General), *general.strike, &foe);
        });
        EXPECT_GT(result.damage, 4 * general.attributes.attack) << row.id;
        // emplace adds nothing when the traits are already known; `twin` then points to the
        // earlier general.
        const auto [twin, isNew] = seen.emplace(result.traits(), row.id);
        EXPECT_TRUE(isNew) << row.id << " does what " << twin->second << " does";
    }
}

TEST_F(MovesTest, TheCharmedFightTheirOwnSideAndTheFrightenedRun) {
    const auto field = troopField();
    const Unit& bystander = field->put(dummy(), Side::Enemy, 100);
    field->put(dummy(), Side::Friend, -300);
    // Both statuses last 3 s and the fight runs for 2, so neither wears off before the checks.
    field->put(troop("rat1"), Side::Enemy, 0).statuses.add(Status::Charmed, 3, 0);
    Unit& coward = field->put(troop("rat1"), Side::Enemy, 400);
    coward.statuses.add(Status::Frightened, 3, 0);
    run(*field, 2);
    EXPECT_GT(lifeLost(bystander), 0);
    EXPECT_GT(coward.place.x, Sandbox::kMiddle + 500);
}

class BossTest : public BattleFixture {
protected:
    /// What the hero loses to one announced move of a boss who stands `gap` in front of him.
    float costOf(const std::string& id, const Move& move, float gap, bool evades) const {
        Loadout loadout = alone();
        // With an attack of 1 the hero cannot cut the move short by beating the boss.
        loadout.hero.attack = 1;
        Sandbox field(muster.army(loadout));
        Fighter fighter = muster.boss(id, kRank, 1);
        // Without a follower, the life lost can be put down to the announced move.
        fighter.follower = nullptr;
        Unit& boss = field.put(fighter, Side::Enemy, gap, Role::Boss);
        field.setAutomatic(evades);
        field.performer().announce(boss, move, &field.hero());
        run(field, Performer::kWarning);
        EXPECT_EQ(lifeLost(field.hero()), 0) << id << " strikes before its warning is over";
        while (std::ranges::any_of(field.hazards(), &Hazard::announced)) {
            // Renewed before each step so that the boss does not start another move while hazards
            // of this one are still pending.
            boss.rest = 1;
            field.step();
        }
        return lifeLost(field.hero());
    }
};

TEST_F(BossTest, EveryAnnouncedMoveHurtsWhoeverStaysAndCanBeAvoided) {
    std::vector<std::string> bosses{"GW001", "GW004", "GW007", "GW010", "GW013", "GW016", "GW019"};
    for (const auto& [id, champion] : battles.champions)
        bosses.push_back(id);
    for (const std::string& id : bosses) {
        const Fighter boss = muster.boss(id, kRank, 1);
        std::vector<const Move*> moves;
        for (const Move& feat : boss.style->feats)
            moves.push_back(&feat);
        // Not every boss has a strike, so the pointer is tested before it joins the feats.
        if (boss.strike)
            moves.push_back(boss.strike);
        for (const Move* move : moves) {
            const float cost = costOf(id, *move, 160, false);
            // Staying put must cost between 3% and 67% of the hero's full life. With 1000 life
            // that is more than 30 and less than 670, so one move alone never kills a fresh hero.
            EXPECT_GT(cost, 0.03f * float(alone().hero.life)) << id << ' ' << move->name;
            EXPECT_LT(cost, 0.67f * float(alone().hero.life)) << id << ' ' << move->name;
            EXPECT_EQ(costOf(id, *move, 160, true), 0) << id << ' ' << move->name;
        }
    }
}

TEST_F(BossTest, ABossNearlyBeatenChangesItsPace) {
    const auto warningsInAMinute = [&](float lifeShare) {
        // A feeble attack and a huge life keep both sides standing for the whole minute, and the
        // boss near the life share he was given.
        Loadout loadout = alone();
        loadout.hero.attack = 1;
        loadout.hero.life = 1'000'000;
        Sandbox field(muster.army(loadout));
        Unit& boss = field.put(muster.boss("GW031", kRank, 1), Side::Enemy, 150, Role::Boss);
        boss.life *= lifeShare;
        run(field, 60);
        // Cues pile up until they are taken, so a single call at the end covers the entire minute.
        return std::ranges::count(field.takeCues(), Cue::Kind::Warning, &Cue::kind);
    };
    // The two runs start 0.05 on either side of the threshold, so the pace is the main difference
    // between them.
    EXPECT_GE(warningsInAMinute(Bosses::kRageBelow - 0.05f), warningsInAMinute(Bosses::kRageBelow + 0.05f) + 4);
}

} // namespace
} // namespace tarnvale::battle
