/*
 * Builds the fighters and plans of a battle from the content tables, a rank and a loadout. `army`
 * makes the player's side, `level` and `duel` make what it meets, and `loadout` turns a rank's
 * intended progress into something `army` can take. Troops and generals all start in `companion`.
 * `soldier` and `boss` then rescale its result to the rank's enemy figures, which stand for a
 * plain rat. Fighters point to styles and strikes inside the battle tables, so those must outlive
 * them.
 */
#include "native/battle/content/Muster.h"

#include "native/battle/content/Reading.h"
#include "native/rules/Formulas.h"

#include <cmath>

namespace tarnvale::battle {
namespace {

constexpr float kHeroReach = 115;
/// Records count chances in hundredths of a percent, and agility in percent.
constexpr float kCertain = 10000;
constexpr float kPercent = 100;

/// A summoned follower has this share of its general's life, attack and defence.
constexpr float kFollowerShare = 0.35f;
// Unlike the share above, this one is taken of the follower's own figures as a soldier of that
// rank, not of the boss's.
constexpr float kBossFollowerShare = 0.6f;

/// What each tier above the first adds to an enemy of the same rank.
constexpr float kTierBonus = 0.07f;
/// The enemy has half the luck of the player's troops: being missed or crushed by chance is no fun.
constexpr float kEnemyLuck = 0.5f;
// A boss of middling figures, in plain rats.
constexpr float kBossLife = 18;
// This is for a boss with a force of 1. `Muster::task` lowers the force when several come
// together.
constexpr float kBossAttack = 1.3f;
// A general with exactly these figures has a ratio of 1 and comes out as the middling boss.
constexpr Stats kMiddlingGeneral{.life = 850, .attack = 62, .defence = 16};

// The ward, in a plain rat's attacks and its defence.
constexpr float kWardLife = 24;
constexpr float kWardSpeed = 46;
constexpr float kTrapReach = 170;

// Level 10 is worth 200 + 60 * 10 = 800 coins before the difficulty's factor, for all its tasks
// together.
constexpr int kBaseCoins = 200;
constexpr int kCoinsPerLevel = 60;
// At level 10 this makes 10 + 2 * 10 = 30, again before the difficulty's factor.
constexpr int kBaseBirdCoins = 10;
constexpr int kBirdCoinsPerLevel = 2;

Attributes attributesOf(const Stats& stats, float reach) {
    // Chances become fractions of one: a dodge of 1500 turns into 0.15, and an agility of 20 into
    // a haste of 0.2. Accuracy and toughness are not set here; `companion` adds them for troops.
    return {.life = float(stats.life),
            .attack = float(stats.attack),
            .defence = float(stats.defence),
            .speed = float(stats.speed),
            .reach = reach,
            .haste = float(stats.agile) / kPercent,
            .dodge = float(stats.dodge) / kCertain,
            .crit = float(stats.crit) / kCertain};
}

/// Gives `fighter` the life, attack and defence of `measure`, each times what `factor` makes of how its own figure
/// compares with that of `usual`.
void measureAgainst(Fighter& fighter, const Stats& usual, const Stats& measure, const auto& factor) {
    Attributes& own = fighter.attributes;
    // The fighter's own figure is read for the ratio before it is overwritten. The figures of
    // `usual` are divisors and must not be 0. Speed, reach and haste are left alone, so they do
    // not grow with the rank.
    own.life = std::round(float(measure.life) * factor(own.life / float(usual.life)));
    own.attack = float(measure.attack) * factor(own.attack / float(usual.attack));
    own.defence = float(measure.defence) * factor(own.defence / float(usual.defence));
    own.dodge *= kEnemyLuck;
    own.crit *= kEnemyLuck;
}

Fighter weakened(Fighter fighter, const Attributes& measure, float share) {
    // The fighter is a copy, so `measure` may be the attributes of the very fighter that was
    // passed in. Speed, reach, luck and style stay its own.
    fighter.attributes.life = std::round(measure.life * share);
    fighter.attributes.attack = measure.attack * share;
    fighter.attributes.defence = measure.defence * share;
    return fighter;
}

} // namespace

Army Muster::army(const Loadout& loadout) const {
    Army army{.hero = {.id = std::string(kHeroId),
                       .attributes = attributesOf(loadout.hero, kHeroReach),
                       .style = &battles_.style("hero")},
              .frenzy = battles_.frenzy,
              .revival = battles_.revival};
    for (const Loadout::Skill& each : loadout.skills)
        army.skills.emplace(each.id, skill(each, loadout.hero));
    for (const auto& [id, stats] : loadout.troops)
        army.troops.emplace(id, companion(id, stats));
    // Generals are filed by their queue and not by their id, unlike skills and troops.
    for (const auto& [queue, general] : loadout.generals)
        army.generals.emplace(queue, companion(general.id, general.stats));
    return army;
}

LevelPlan Muster::level(int number, int difficulty) const {
    const LevelRow& row = battles_.levels.row(number);
    // The difficulty acts as extra ranks: level 12 with 5 ranks added is fought at rank 17.
    const int rank = battles_.rankOf(number, difficulty);
    LevelPlan plan;
    // The order of the rows is kept, since `ObstacleItem` refers to an obstacle by its index in
    // the plan.
    for (const auto& [sort, position] : row.obstacles)
        plan.obstacles.push_back({sort->kind, sort->side, position, obstacle(*sort, rank)});
    for (const LevelTaskRow& each : row.tasks)
        plan.tasks.push_back(task(each, rank, battles_.difficulties.row(difficulty)));
    // Rewards are split by the number of tasks and depend on the last task's bosses, so the tasks
    // must be complete by now.
    shareRewards(plan, number, difficulty);
    return plan;
}

DuelPlan Muster::duel() const {
    const DuelRows& duel = battles_.duel;
    DuelPlan plan;
    for (const StageRow& stage : duel.stages) {
        const int count = int(stage.bosses.size());
        plan.emplace_back();
        // Might and force depend on how many bosses share the stage, and every boss of a stage
        // gets the same two.
        for (const std::string& id : stage.bosses)
            plan.back().push_back(boss(id, stage.rank, duel.might.row(count), duel.force.row(count)));
    }
    return plan;
}

Loadout Muster::loadout(const Progress& progress) const {
    std::vector<WornPiece> worn;
    // The worn pieces point into the content tables and are not copies.
    for (const std::string& id : progress.pieces)
        worn.push_back({.piece = &content_.equipment.at(id), .level = progress.pieceLevel});
    Loadout loadout{.hero = heroStats(content_.hero, progress.hero, worn)};
    for (const std::string& id : progress.skills)
        loadout.skills.push_back({id, progress.skillLevel});
    for (const std::string& id : progress.troops)
        loadout.troops.push_back({id, troopStats(content_.troops.at(id), progress.strengthen)});
    // An empty id means that no general is expected at this rank. Otherwise the general takes
    // queue 1.
    if (!progress.general.empty())
        loadout.generals[1] = {progress.general,
                               generalStats(content_.generals.at(progress.general), progress.generalLevel, 1)};
    return loadout;
}

Fighter Muster::companion(std::string_view id, const Stats& stats) const {
    // Troops are looked up first, so an id that is in both tables fights as a troop. The style
    // comes from the troop's family, and there is neither strike nor follower.
    if (const TroopRow* troop = content_.troops.find(id)) {
        Fighter fighter{.id = troop->id,
                        .name = troop->name,
                        .attributes = attributesOf(stats, float(troop->attackDistance)),
                        .style = &battles_.style(wordFor(Family(troop->family)))};
        fighter.attributes.accuracy = float(troop->reverseDodge) / kCertain;
        fighter.attributes.toughness = float(troop->reverseCrit) / kCertain;
        return fighter;
    }

    // Anyone else needs both a champion row, for the way of fighting, and a unit row, for the
    // name.
    const auto found = battles_.champions.find(id);
    const UnitRow* unit = content_.findUnit(id);
    if (found == battles_.champions.end() || !unit)
        throw engine::Error("nothing says how \"{}\" fights", id);
    const ChampionRow& champion = found->second;
    // A champion with its own stats also brings its own reach. One without must be in the table of
    // generals.
    const int reach = champion.stats ? champion.attackDistance : content_.generals.at(id).attackDistance;
    Fighter fighter{.id = unit->id,
                    .name = unit->name,
                    .attributes = attributesOf(stats, float(reach)),
                    .style = &battles_.style(champion.style),
                    .strike = &champion.strike};
    // A follower has to be a troop, and the call for it returns from the branch above, so this
    // goes no deeper than one step. A general with 1000 life gets a follower with 350, while the
    // troop's own stats still decide things like speed and dodge.
    if (!champion.follower.empty()) {
        const Fighter follower = companion(champion.follower, content_.troops.at(champion.follower).stats);
        fighter.follower = std::make_shared<Fighter>(weakened(follower, fighter.attributes, kFollowerShare));
    }
    return fighter;
}

Fighter Muster::soldier(std::string_view id, int rank) const {
    const TroopRow& troop = content_.troops.at(id);
    Fighter fighter = companion(id, troop.stats);
    // The comparison is with a rat of the same tier, so a tier counts through this bonus alone.
    // Tier 3 gives 1.14, and a troop with twice that rat's life gets 2 to the power of 0.75, about
    // 1.68. Where the rank's rat has 100 life, this soldier has about 192.
    const float bonus = 1 + kTierBonus * float(troop.tier - 1);
    measureAgainst(fighter, content_.troop(TroopFamily::Rat, troop.tier).stats, battles_.rank(rank).enemy,
                   [&](float ratio) { return bonus * std::pow(ratio, 0.75f); });
    return fighter;
}

// Bosses differ from one another less than the generals and troops that they are drawn from.
Fighter Muster::boss(std::string_view id, int rank, float might, float force) const {
    const TroopRow* troop = content_.troops.find(id);
    const GeneralRow* general = content_.generals.find(id);
    // Stats come from the troop, then the general, then the champion row. A champion that is
    // neither of the first two must have stats there, or `value()` throws.
    const Stats own = troop     ? troop->stats
                      : general ? general->stats
                                : battles_.champions.at(std::string(id)).stats.value();
    Fighter fighter = companion(id, own);
    // The cube root pulls bosses together: a general with 1700 life has twice the middling 850,
    // but gets only about 1.26 times the rat's life. With 100 life for the rat and a might of 1,
    // that is 126 * 18 = 2268.
    measureAgainst(fighter, troop ? content_.troop(TroopFamily::Rat, troop->tier).stats : kMiddlingGeneral,
                   battles_.rank(rank).enemy, [](float ratio) { return std::cbrt(ratio); });
    fighter.attributes.life = std::round(fighter.attributes.life * kBossLife * might);
    fighter.attributes.attack *= kBossAttack * force;
    // The follower that `companion` made is a share of the general's unscaled figures and would
    // not fit the rank. It is replaced by a soldier of the same kind at this rank, cut to the boss
    // follower's share.
    if (fighter.follower) {
        const Fighter follower = soldier(fighter.follower->id, rank);
        fighter.follower = std::make_shared<Fighter>(weakened(follower, follower.attributes, kBossFollowerShare));
    }
    return fighter;
}

// The model measures everything in the performer's attacks and the victim's life, the skill table in plain figures.
Move Muster::skill(const Loadout::Skill& skill, const Stats& hero) const {
    const SkillMoveRow& row = battles_.skills.at(skill.id);
    // A skill worth 300, used by a hero with 100 attack and 1000 life, counts as 3 attacks or 0.3
    // lives. A blow with a power of 0.5 then strikes with 1.5 attacks. Neither the hero's attack
    // nor life may be 0.
    const auto figure = float(skillPower(content_.skills.at(skill.id), skill.level));
    const float inAttacks = figure / float(hero.attack);
    const float inLives = figure / float(hero.life);
    // Level 1 leaves the move as the table has it. A growth of 0.05 at level 11 makes everything
    // that grows 1.5 times as large.
    const float growth = 1 + row.growth * float(skill.level - 1);

    // The scaling works on a copy, because the row in the tables is shared and must keep its
    // figures for level 1.
    Move move = row.move;
    move.size *= growth;
    for (Blow& blow : move.blows) {
        blow.power *= inAttacks;
        blow.heal *= inLives;
        // Extra times are cut to whole numbers: 0.25 for each level gives 1 more at level 8 (1.75)
        // and 2 more at level 9.
        blow.times += int(row.extraTimes * float(skill.level - 1));
        for (float* distance : {&blow.from, &blow.to, &blow.range, &blow.push})
            *distance *= growth;
        if (!blow.affliction)
            continue;
        // The names bind by reference to the affliction's fields in their order, so changes reach
        // the blow. Every status lasts longer with growth, but its strength is scaled for these
        // three alone: a skill worth 150 multiplies a rally by 1.5. Others, such as slowing, keep
        // the strength from the table.
        auto& [status, seconds, strength] = *blow.affliction;
        seconds *= growth;
        if (status == Status::Burning)
            strength *= inAttacks;
        else if (status == Status::Shielded)
            strength *= inLives;
        else if (status == Status::Rallied)
            strength *= figure / kPercent;
    }
    return move;
}

TaskPlan Muster::task(const LevelTaskRow& row, int rank, const DifficultyRow& difficulty) const {
    TaskPlan plan = row.plan;
    for (const WaveRow& wave : row.waves) {
        plan.waves.push_back({.entry = wave.entry, .raids = wave.raids});
        // The difficulty scales each squad by itself, rounding halves up: 3 at a factor of 1.5
        // become 5.
        for (const auto& [unit, count] : wave.squads)
            plan.waves.back().squads.push_back(
                {soldier(unit, rank), int(std::round(float(count) * difficulty.soldiers))});
    }
    // Bosses who come together hit together no harder than one and a half.
    const float force = row.bosses.size() > 1 ? 1.5f / float(row.bosses.size()) : 1;
    // One boss has a force of 1, two have 0.75 each and three have 0.5 each. Their life is not
    // divided, so more bosses still mean a longer fight.
    for (const std::string& id : row.bosses)
        plan.bosses.push_back(boss(id, rank, row.might, force));
    // For any other goal the ward's row figures are not used.
    if (plan.goal == Goal::Escort)
        plan.ward = ward(row, rank);
    return plan;
}

Fighter Muster::ward(const LevelTaskRow& row, int rank) const {
    // The ward's life is counted in attacks, so it holds out equally long as ranks rise: a rat
    // with an attack of 20 gives it 24 * 20 = 480.
    const Stats rat = battles_.rank(rank).enemy;
    return {.id = row.ward.empty() ? std::string(kTravellerId) : row.ward,
            .attributes = {.life = kWardLife * float(rat.attack),
                           .defence = float(rat.defence),
                           .speed = kWardSpeed * row.pace},
            .style = &battles_.style("ward")};
}

Fighter Muster::obstacle(const ObstacleSort& sort, int rank) const {
    // The player's gate has a toughness of 3, so against a rat with 20 attack it gets 3 * 24 * 20
    // = 1440 life. The enemy's gate, with 14, gets 14 * 100 = 1400 if that rat has 100 life.
    const Stats rat = battles_.rank(rank).enemy;
    // The player's own are worn down by the enemy's attacks, which grow more slowly than the enemy's life.
    const float measure = sort.side == Side::Friend ? kWardLife * float(rat.attack) : float(rat.life);
    return {
        .id = std::string(sort.unit),
        .attributes = {.life = std::round(sort.toughness * measure), .attack = float(rat.attack), .reach = kTrapReach},
        .style = &battles_.style(sort.style)};
}

void Muster::shareRewards(LevelPlan& plan, int number, int difficulty) const {
    const float factor = battles_.difficulties.row(difficulty).reward;
    // Amounts are cut to whole numbers after the factor is applied, and the split below works on
    // these totals.
    const auto scaled = [&](auto amount) { return int(float(amount) * factor); };
    int exp = scaled(content_.battleExp.row(number));
    int coins = scaled(kBaseCoins + kCoinsPerLevel * number);
    // Each task takes an equal part of what is left, so nothing is lost to rounding: 101 among
    // three tasks gives 33, then 68 / 2 = 34, then 34. `tasksLeft` drops only after both the
    // experience and the coins have used it.
    for (auto tasksLeft = int(plan.tasks.size()); TaskPlan & task : plan.tasks) {
        exp -= task.reward.exp = exp / tasksLeft;
        coins -= task.reward.coins = coins / tasksLeft--;
    }
    // The last task of a level with a general for its boss also pays a little silver on the harder difficulties.
    const auto& bosses = plan.tasks.back().bosses;
    // Only `companion`'s champion branch sets a strike, so a boss drawn from the troops does not
    // count. Difficulty 1 pays no silver, and difficulty 3 pays 2.
    if (std::ranges::any_of(bosses, &Fighter::strike))
        plan.tasks.back().reward.silver = difficulty - 1;
    // Coins from birds come on top and are not taken out of the tasks' share.
    plan.birdCoins = scaled(kBaseBirdCoins + kBirdCoinsPerLevel * number);
}

} // namespace tarnvale::battle
