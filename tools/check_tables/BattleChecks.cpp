/*
 * Walks the battle tables and reports to a shared Findings object whatever is missing, out of
 * order or impossible to play. One checker holds both contents and a Muster built from them, and
 * its public methods each cover one area while the private ones test a single move, fighter,
 * obstacle or task. Besides comparing rows, it has the Muster put together companions, loadouts,
 * levels and the duel. Because a failed requirement does not stop the run, steps that depend on
 * valid data are placed behind the result of the requirement.
 */
#include "check_tables/BattleChecks.h"

#include "native/battle/content/Muster.h"
#include "native/battle/content/Reading.h"
#include "native/rules/Limits.h"

namespace check_tables {
namespace {

using namespace tarnvale;
using namespace tarnvale::battle;

constexpr int kDuelStages = 44;
/// The part of the field, in percent, that is clear of the gates; obstacles keep this far apart in it.
constexpr Span kOpenField{18, 85};
// In percent of the field, like the positions it is compared with.
constexpr float kObstacleSpacing = 7;

/// Checks the battle's tables against each other and against the rest of the content.
class BattleChecker {
public:
    // Content, battles and findings are kept as references, so they must outlive the checker.
    BattleChecker(const Content& content, const BattleContent& battles, Findings& findings)
        : content_(content), battles_(battles), muster_(content, battles), findings_(findings) {}

    // Looks up the effects named by styles, skills, cues and statuses. The first argument of each
    // call is only the name under which a finding is reported.
    void checkMoves() {
        for (const auto& [name, style] : battles_.styles) {
            for (const auto* moves : {&style.attacks, &style.feats})
                for (const Move& move : *moves)
                    checkEffects(name, move);
            if (style.opener)
                checkEffects(name, *style.opener);
        }
        checkEffects("the frenzy", battles_.frenzy);
        checkEffects("the revival", battles_.revival);
        // The skill's move is fetched with at() only once its entry is known to exist.
        for (const SkillRow& skill : content_.skills)
            if (findings_.require(battles_.skills.contains(skill.id), "nothing says what {} does", skill.id))
                checkEffects(skill.id, battles_.skills.at(skill.id).move);
        for (const auto& [kind, cue] : battles_.looks.cues)
            checkEffect("a cue", cue.effect);
        // The word for a status doubles as the name of its effect, so a status added to the
        // enumeration needs an effect of the same name, unless its word is empty.
        for (int status = 0; status < kStatusCount; ++status)
            checkEffect("a status", std::string(wordFor(Status(status))));
    }

    void checkFighters() {
        // Strike names must differ between champions; the later of two equal ones is reported.
        std::set<std::string> strikes;
        for (const auto& [id, champion] : battles_.champions) {
            checkEffects(id, champion.strike);
            findings_.require(strikes.insert(champion.strike.name).second, "{} has another's strike", id);
            const bool summons = std::ranges::count(champion.strike.blows, Delivery::Summon, &Blow::delivery) > 0;
            // The two sides must differ: a strike that summons needs a follower, and one that does
            // not must have none. Summoning with an empty follower compares true with true and
            // fails.
            findings_.require(summons != champion.follower.empty(),
                              "{} needs both a summons and a follower, or neither", id);
        }
        for (const GeneralRow& general : content_.generals)
            checkFighter(muster_.companion(general.id, general.stats));
        for (const TroopRow& troop : content_.troops) {
            const Fighter fighter = muster_.companion(troop.id, troop.stats);
            // The style's first attack is read only if checkFighter found one. Its first blow must
            // reach more than one victim exactly when the troop table marks a group attack, so 3
            // victims need the mark and 1 forbids it.
            if (checkFighter(fighter))
                findings_.require((fighter.style->attacks.front().blows.front().victims > 1) == troop.isAttackGroup,
                                  "the troop table and the style of {} differ on whether it hits a group", troop.id);
        }
    }

    void checkRanks() {
        findings_.requireCount("difficulties", battles_.difficulties.size(), kMaxDifficulty);
        // Starts below the first row, so that row needs a rank of at least 1.
        RankRow last{.rank = 0};
        for (const RankRow& row : battles_.ranks) {
            // Ranks must rise but may skip numbers: 1, 2, 4 passes, while 1, 2, 2 fails. Enemy
            // life has to grow with each row as well.
            findings_.require(row.rank > last.rank && row.enemy.life > last.enemy.life, "rank {} is no step up",
                              row.rank);
            // The result is dropped; the call is there to put the intended loadout through the
            // Muster.
            muster_.loadout(row.intended);
            last = row;
        }
        // The hardest difficulty of the last level sets how far the ranks have to go.
        findings_.require(last.rank >= battles_.rankOf(kLevelCount, kMaxDifficulty), "the ranks end too early");
    }

    void checkLevels() {
        findings_.requireCount("levels", battles_.levels.size(), kLevelCount);
        for (int number = 1; number <= battles_.levels.size(); ++number) {
            const LevelRow& level = battles_.levels.row(number);
            // Rows are fetched by number, so a level stored in the wrong place would be played
            // under another's number.
            findings_.require(level.level == number, "level {} is out of order", level.level);
            const std::vector<std::string> enemies = level.enemies();
            findings_.require(std::ranges::count(enemies, level.target) > 0, "level {} never brings on its target {}",
                              number, level.target);
            checkObstacles(level);
            for (const LevelTaskRow& task : level.tasks)
                checkTask(level, task);
            // Finds the first unknown unit only; a second one shows up after the first has been
            // mended.
            const auto unknown = std::ranges::find_if(enemies, [&](const auto& id) { return !content_.findUnit(id); });
            // The level is mustered only if it has a task and all its units are known. The
            // arguments of a message are evaluated even when the requirement holds, so the end
            // iterator must be replaced by an empty text and not dereferenced.
            if (findings_.require(!level.tasks.empty(), "level {} has no task", number) &&
                findings_.require(unknown == enemies.end(), "level {} has the unknown unit \"{}\"", number,
                                  unknown == enemies.end() ? "" : *unknown))
                muster_.level(number, 1);
        }
    }

    void checkDuel() {
        findings_.requireCount("duel stages", battles_.duel.stages.size(), kDuelStages);
        int number = 0;
        // The number advances before the test for bosses, so an empty stage does not shift the
        // count for those after it.
        for (const StageRow& stage : battles_.duel.stages)
            findings_.require(stage.stage == ++number && !stage.bosses.empty(),
                              "duel stage {} is out of order or empty", stage.stage);
        muster_.duel();
    }

private:
    // An empty name means no effect and passes.
    void checkEffect(std::string_view user, const std::string& effect) {
        findings_.require(effect.empty() || battles_.looks.effects.contains(effect), "{} has the unknown effect \"{}\"",
                          user, effect);
    }

    void checkEffects(std::string_view user, const Move& move) {
        checkEffect(user, move.effect);
        for (const Blow& blow : move.blows)
            for (const std::string* effect : {&blow.effect, &blow.missile, &blow.spark})
                checkEffect(user, *effect);
    }

    // Returns whether the fighter passed, so that callers can rely on the style having a first
    // attack.
    bool checkFighter(const Fighter& fighter) {
        const Style& style = *fighter.style;
        if (!findings_.require(!style.attacks.empty() && !style.feats.empty(), "{} needs an attack and a feat",
                               fighter.id))
            return false;
        // The fighter stops at its reach, so the blow must go strictly further: with to + range at
        // 70, a reach of 69 passes and 70 fails. Blows aimed at the target itself are exempt.
        const Blow& blow = style.attacks.front().blows.front();
        return findings_.require(blow.aim == Aim::Target || blow.to + blow.range > fighter.attributes.reach,
                                 "{} would attack from further away than its blow goes", fighter.id);
    }

    void checkObstacles(const LevelRow& level) {
        for (const ObstacleRow& obstacle : level.obstacles) {
            const auto crowds = [&](const ObstacleRow& other) {
                // Compares addresses, not positions, to leave out the obstacle itself; two
                // obstacles on the same spot still crowd each other. Positions 40 and 46 are too
                // close, 40 and 47 are not.
                return &other != &obstacle && std::abs(other.position - obstacle.position) < kObstacleSpacing;
            };
            // Gates may stand outside the open field, but they must keep the spacing like the
            // rest.
            findings_.require((obstacle.sort->kind == ObstacleKind::Gate || kOpenField.contains(obstacle.position)) &&
                                  std::ranges::none_of(level.obstacles, crowds),
                              "level {} has no room for its {} at {}", level.level, obstacle.sort->word,
                              obstacle.position);
        }
    }

    void checkTask(const LevelRow& level, const LevelTaskRow& task) {
        const TaskPlan& plan = task.plan;
        findings_.require(canBeDone(level, task), "the task {} ({}) cannot be done", plan.id, plan.name);
        // Bosses must be listed exactly when the goal is to beat them; a list under another goal
        // fails too.
        findings_.require((plan.goal == Goal::Bosses) != task.bosses.empty(), "{} needs bosses or another goal",
                          plan.id);
        findings_.require(plan.reward.equipment.empty() || content_.equipment.find(plan.reward.equipment),
                          "{} awards an unknown piece", plan.id);
        findings_.require(task.ward.empty() || content_.findUnit(task.ward), "{} escorts an unknown unit", plan.id);
    }

    // Tests whether the level holds what the goal asks for. Goals without a case of their own pass
    // here; the boss list is checked by the caller.
    static bool canBeDone(const LevelRow& level, const LevelTaskRow& task) {
        const TaskPlan& plan = task.plan;
        switch (plan.goal) {
        case Goal::Rout: return !task.waves.empty();
        case Goal::Hunt:
            return std::ranges::any_of(task.waves, [&](const WaveRow& wave) {
                return std::ranges::count(wave.squads, plan.quarry, &SquadRow::unit) > 0;
            });
        case Goal::Clear:
            // Only obstacles that are in the way count, so a task to clear 3 needs at least 3 of
            // those, however many others stand around.
            return plan.count <= std::ranges::count_if(level.obstacles, [](const ObstacleRow& obstacle) {
                       return isInTheWay(obstacle.sort->kind, obstacle.sort->side);
                   });
        case Goal::Reach:
        case Goal::Escort: return plan.start < plan.destination && kOpenField.contains(plan.destination);
        case Goal::Hold: return plan.seconds > 0;
        default: return true;
        }
    }

    const Content& content_;
    const BattleContent& battles_;
    // Built from the same two contents and declared after them, which matches the order of
    // initialization.
    Muster muster_;
    Findings& findings_;
};

} // namespace

// Runs the checks on one checker, so they share its Muster and report in this order.
void checkBattles(const Content& content, const BattleContent& battles, Findings& findings) {
    BattleChecker checker(content, battles, findings);
    checker.checkMoves();
    checker.checkFighters();
    checker.checkRanks();
    checker.checkLevels();
    checker.checkDuel();
}

} // namespace check_tables
