/*
 * Checks the rows the fighters' figures come from: hero levels, equipment, gems, skills, troops
 * and generals. checkFighters runs one check after another over the same Content, and each adds
 * its faults to the shared Findings instead of stopping, so one run can report many. Where levels,
 * steps or strengthening can be bought, the checks hand requireGains a function from level to
 * Stats, which it compares step by step. Several checks also fix the order of rows, because kinds,
 * tiers and ids are worked out from a row's position.
 */
#include "check_tables/ContentChecks.h"

#include "native/rules/Formulas.h"

namespace check_tables {
namespace {

using namespace tarnvale;

// The last kind serves as the number of kinds, which holds while the kinds count up from 1 without
// gaps and Mantle stays last. The same goes for Bat below.
constexpr int kEquipKinds = int(EquipKind::Mantle);
constexpr int kTroopFamilies = int(TroopFamily::Bat);
constexpr int kFirstGeneralNumber = 26;
constexpr int kGenerals = 30;

// Compares stat by stat, so a rise in one cannot make up for a fall in another. Equal figures
// pass.
bool noWeaker(const Stats& after, const Stats& before) {
    return std::ranges::all_of(kAllStats, [&](Stat stat) { return after.*stat >= before.*stat; });
}

/// Whatever the player pays for must show in the figures.
void requireGains(Findings& findings, std::string_view what, int first, int last, const auto& statsAt) {
    // Both ends are covered: with first 1 and last 3 it compares 1 with 2, then 2 with 3. A step
    // passes when no stat falls and at least one changes.
    for (int level = first; level < last; ++level) {
        const Stats before = statsAt(level), after = statsAt(level + 1);
        findings.require(noWeaker(after, before) && after != before, "{} {} is no gain", what, level + 1);
    }
}

void checkHero(const Content& content, Findings& findings) {
    const HeroRow& hero = content.hero;
    findings.requireCount("hero levels", hero.levels.size(), kMaxHeroLevel);
    for (int level = 1; level <= hero.levels.size(); ++level) {
        const HeroLevelRow& row = hero.levels.row(level);
        findings.require(row.level == level, "hero level {} is out of order", row.level);
        // Strictly rising experience keeps two levels from sharing a threshold. Level 1 is tested
        // apart, since it has no row before it.
        findings.require(level == 1 ? row.exp == 0 : row.exp > hero.levels.row(level - 1).exp,
                         "hero level {} must take more experience than the one before, and the first none", level);
        findings.require(0 < row.vitalityCost && row.vitalityCost <= row.vitalityCap && 0 < row.provenderCost &&
                             row.provenderCost <= row.provenderCap,
                         "hero level {}: a battle must cost something, and no more than the cap", level);
    }
    requireGains(findings, "hero level", 1, kMaxHeroLevel, [&](int level) { return heroStats(hero, level); });

    // The guide points at the first row of each list.
    findings.require(content.equipment.row(1).id == hero.newPlayer.equip &&
                         content.skills.row(1).id == hero.newPlayer.skill &&
                         content.troops.row(1).id == hero.newPlayer.troop,
                     "a new player's piece, skill and troop must head their tables");
}

void checkEquipment(const Content& content, Findings& findings) {
    findings.requireIdentities("equipment", content.equipment);
    findings.requireCount("equipment", content.equipment.size(), 2 * kEquipKinds);
    int index = 0;
    for (const EquipRow& piece : content.equipment) {
        // The rows run through all kinds once, then again: the first row has index 0 and kind 1,
        // and the row at index kEquipKinds is back at kind 1. The index moves on even after a
        // fault.
        findings.require(int(piece.kind) == index++ % kEquipKinds + 1, "{} breaks the order of the kinds", piece.id);
        requireGains(findings, piece.id + " level", 1, kMaxEquipLevel,
                     [&](int level) { return equipStats(piece, level); });
        // Every gem is tried in every piece at level 1, against the same piece without a gem.
        for (const GemRow& gem : content.gems)
            findings.require(equipStats(piece, 1, &gem) != equipStats(piece, 1), "{} adds nothing to {}", gem.id,
                             piece.id);
    }
}

void checkGems(const Content& content, Findings& findings) {
    findings.requireIdentities("gems", content.gems);
    // Holds the ids of the rows already passed. A gem enters it only after its own recipe is
    // checked, so no recipe can contain its own gem or run in a circle.
    std::set<std::string> reachable;
    std::set<std::vector<std::string>> recipes;
    for (const GemRow& gem : content.gems) {
        findings.require(GemType::Life <= gem.type && gem.type <= GemType::SpiritHeart && 1 <= gem.level &&
                             gem.level <= kMaxGemLevel,
                         "{} has no valid type and level", gem.id);
        if (gem.level > 1) {
            findings.require((gem.recipe.size() == 2 || gem.recipe.size() == 3) && gem.expense > 0,
                             "{} needs a recipe of two or three gems and an expense", gem.id);
            // The insertion fails when an equal list of inputs is already there, which would leave
            // two gems with one recipe.
            findings.require(recipes.insert(gem.recipe).second, "{} has another gem's recipe", gem.id);
        }
        for (const std::string& input : gem.recipe)
            findings.require(reachable.contains(input), "{} is made of {}, which is not above it", gem.id, input);
        reachable.insert(gem.id);
    }
}

void checkSkills(const Content& content, Findings& findings) {
    findings.requireIdentities("skills", content.skills);
    for (const SkillRow& skill : content.skills) {
        findings.require(skill.cdTime > 0, "{} has no cooldown", skill.id);
        // The gains are compared only when there is a power for each level, since the comparison
        // goes up to kMaxSkillLevel. Power is put in as attack, with the other stats left alike,
        // so that requireGains can serve here too.
        if (findings.requireCount(skill.id + " power", skill.power.size(), kMaxSkillLevel))
            requireGains(findings, skill.id + " level", 1, kMaxSkillLevel,
                         [&](int level) { return Stats{.attack = skillPower(skill, level)}; });
    }
}

void checkTroops(const Content& content, Findings& findings) {
    findings.requireCount("troops", content.troops.size(), kTroopFamilies * kMaxTroopTier);
    findings.requireIdentities("troops", content.troops);
    for (int number = 1; number <= content.troops.size(); ++number) {
        const TroopRow& troop = content.troops.row(number);
        // Id and tier both follow from the row number: row 1 is GW001 of tier 1, and row
        // kMaxTroopTier + 1 starts the next family at tier 1 again.
        findings.require(troop.id == fmt::format("GW{:03}", number) && troop.tier == (number - 1) % kMaxTroopTier + 1,
                         "{} is out of order", troop.id);
        findings.require(troop.cdTime > 0 && troop.attackDistance > 0, "{} needs a refill time and a reach", troop.id);
        // Strengthening starts from 0, the troop as it is before any is bought.
        requireGains(findings, troop.id + " strengthen level", 0, kMaxStrengthen,
                     [&](int strengthen) { return troopStats(troop, strengthen); });
        // The row before is the same family one tier lower. Its fully strengthened figures are the
        // floor for this troop's plain ones, so a player who has paid for everything loses nothing
        // by mutating.
        if (troop.tier > 1)
            findings.require(noWeaker(troop.stats, troopStats(content.troops.row(number - 1), kMaxStrengthen)),
                             "mutating into {} weakens the troop", troop.id);
    }
}

void checkGenerals(const Content& content, Findings& findings) {
    findings.requireCount("generals", content.generals.size(), kGenerals);
    findings.requireIdentities("generals", content.generals);
    int number = kFirstGeneralNumber;
    for (const GeneralRow& general : content.generals) {
        // The ids run on from GW026, so thirty generals end at GW055. The number advances with
        // every row, whether or not the id fits.
        findings.require(general.id == fmt::format("GW{:03}", number++), "{} is out of order", general.id);
        findings.require(kMinGeneralStar <= general.star && general.star <= kMaxGeneralStar,
                         "{} has {} stars, a grade without prices", general.id, general.star);
        // Levels are compared at step 1 and steps at level 1, so each must bring a gain by itself.
        requireGains(findings, general.id + " level", 1, kMaxGeneralLevel,
                     [&](int level) { return generalStats(general, level, 1); });
        requireGains(findings, general.id + " step", 1, kMaxGeneralStep,
                     [&](int step) { return generalStats(general, 1, step); });
    }
}

} // namespace

void checkFighters(const Content& content, Findings& findings) {
    // The list holds plain function pointers, so a check added here needs the same signature as
    // the others.
    for (const auto check : {checkHero, checkEquipment, checkGems, checkSkills, checkTroops, checkGenerals})
        check(content, findings);
}

} // namespace check_tables
