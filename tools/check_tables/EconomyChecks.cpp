/*
 * Tests the tables for prices, plants, gifts and tasks against the game's limits and reports what
 * breaks them. Price lists go through one helper that looks at size, start and order together.
 * Tasks are judged by first working out the highest value their measure can reach and then
 * comparing the goal with it. The entry point at the end runs the four groups in turn with the
 * same two arguments, and a finding in one does not keep the others from running.
 */
#include "check_tables/ContentChecks.h"

#include "native/rules/Ids.h"
#include "native/rules/Limits.h"

#include <limits>

namespace check_tables {
namespace {

using namespace tarnvale;

constexpr int kPlantTypes = 7;
constexpr int kGuidePlantAge = 300; ///< The guide plants the first type this many seconds ago and has it harvested.
constexpr int kCalendarCells = 30;
constexpr int kStaminaMails = 2;
// Stands for a measure without a ceiling; as the largest Amount it lets through whatever goal is
// compared with it.
constexpr Amount kEndless = std::numeric_limits<Amount>::max();

// A table of the wrong size yields only the finding about its count, and row(1) is not touched. As
// the amounts must be sorted, testing the first against 0 covers the rest.
void requireRising(Findings& findings, std::string_view what, const Table<Amount>& amounts, int count) {
    if (findings.requireCount(what, amounts.size(), count))
        findings.require(amounts.row(1) > 0 && std::ranges::is_sorted(amounts), "{} must start above 0 and rise", what);
}

void checkPrices(const Content& content, Findings& findings) {
    const PriceList& prices = content.prices;
    findings.require(std::min({prices.equipBuy, prices.skillAddSlot, prices.soldierBuy, prices.soldierAddSlot}) > 0,
                     "every price must be above 0");
    requireRising(findings, "soldierVariation", prices.soldierVariation, kMaxTroopTier);
    // Prices belong to the steps between levels, so a maximum of 10 levels would need 9 rows. The
    // tables for skills and generals below count the same way.
    requireRising(findings, "equipStrengthen", prices.equipStrengthen, kMaxEquipLevel - 1);
    requireRising(findings, "skillUpgrade", prices.skillUpgrade, kMaxSkillLevel - 1);
    findings.requireCount("soldierUpgrade", prices.soldierUpgrade.size(), kMaxTroopTier);
    // Each troop tier has its own list, with one price for each strengthening.
    for (const Table<Amount>& tier : prices.soldierUpgrade)
        requireRising(findings, "a tier of soldierUpgrade", tier, kMaxStrengthen);

    // Both ends of the star range have a row, hence the 1 added.
    findings.requireCount("general prices", prices.generals.size(), kMaxGeneralStar - kMinGeneralStar + 1);
    int star = kMinGeneralStar;
    for (const GeneralPrices& grade : prices.generals) {
        // The expected star moves on with each row, even when that row fails, so a free grade does
        // not put the next ones out of order.
        findings.require(grade.star == star++ && grade.buy > 0, "{}-star generals are out of order or free",
                         grade.star);
        requireRising(findings, "general levels", grade.levels, kMaxGeneralLevel - 1);
        requireRising(findings, "general steps", grade.steps, kMaxGeneralStep - 1);
    }

    // Adds up what the guide has the player buy: the first step of a piece, of a skill and of a
    // first-tier troop, and one gem. Raising one of these prices can require more starting coins.
    const Amount guide = prices.equipStrengthen.row(1) + prices.skillUpgrade.row(1) +
                         prices.soldierUpgrade.row(1).row(1) + content.gems.at("BS02002").expense;
    findings.require(content.hero.newPlayer.coins >= guide, "a new player needs {} coins to follow the guide", guide);
}

void checkPlants(const Content& content, Findings& findings) {
    findings.requireCount("plants", content.plants.size(), kPlantTypes);
    findings.requireIdentities("plants", content.plants);
    int caps = 0;
    for (const PlantRow& plant : content.plants) {
        // Summed over the plant types, because a garden with each type at its cap must still fit
        // into its plots.
        caps += plant.maxNum;
        // Taking the smallest of the four tests them all at once. Ripening must come strictly
        // before withering, or there would be no time to harvest.
        findings.require(std::min({plant.cycle, plant.maxNum, plant.provision, plant.ripeAfter}) > 0 &&
                             plant.ripeAfter < plant.witherAfter,
                         "{} must sprout, ripen and yield before it withers", plant.id);
    }
    findings.require(caps <= kGardenPlots, "the plants' caps add up to {}, with {} plots", caps, kGardenPlots);
    findings.require(content.plants.row(1).ripeAfter <= kGuidePlantAge, "the guide's plant would not be ripe");
}

void checkGifts(const Content& content, Findings& findings) {
    requireRising(findings, "battle experience", content.battleExp, kLevelCount);
    findings.requireCount("calendar", content.calendar.size(), kCalendarCells);
    for (int day = 1; day <= content.calendar.size(); ++day) {
        const CalendarRow& cell = content.calendar.row(day);
        // A duple of 0 is valid, and so are the VIP levels up to kMaxVip.
        findings.require(cell.num > 0 && 0 <= cell.duple && cell.duple <= kMaxVip,
                         "calendar day {} needs an amount and a valid VIP level", day);
        // Only a cell of type Item names a gem, and it must exist. The other types have to leave
        // propId empty, so a leftover id is reported.
        findings.require(cell.type == LoginRewardType::Item ? content.gems.find(cell.propId) != nullptr
                                                            : cell.propId.empty(),
                         "calendar day {} cannot give the item \"{}\"", day, cell.propId);
    }
    findings.requireCount("VIP packages", content.vipPackages.size(), kMaxVip);
    findings.requireCount("stamina mails", content.staminaMails.size(), kStaminaMails);
    for (const StaminaMailRow& mail : content.staminaMails)
        findings.require(mail.item == KProps_ID_Vit && mail.num > 0, "the mail {} must bring vitality", mail.title);
}

// Gives the highest value that a record can reach, which is the largest goal a task on it may
// have.
Amount mostPossible(const Content& content, TaskRecord record) {
    switch (record) {
    case TaskRecord::DaysPlayed: return kEndless;
    case TaskRecord::HeroLevel: return kMaxHeroLevel;
    // Winning the last level rolls the credits and records nothing.
    case TaskRecord::LevelsCleared:
    case TaskRecord::HardLevelsCleared: return kLevelCount - 1;
    // Each counted level can give its full stars once per difficulty. The first factor is an
    // Amount, so the product is computed in that type.
    case TaskRecord::Stars: return Amount{kLevelCount - 1} * kMaxDifficulty * kMaxStars;
    // The troop table has a row for each tier of a family, so dividing by the tiers gives the
    // number of families: 12 rows with 3 tiers would make 4.
    case TaskRecord::TroopsOwned: return content.troops.size() / kMaxTroopTier;
    case TaskRecord::BestTroopTier: return kMaxTroopTier;
    case TaskRecord::SkillsOwned: return content.skills.size();
    case TaskRecord::BestSkillLevel: return kMaxSkillLevel;
    case TaskRecord::BestEquipLevel: return kMaxEquipLevel;
    case TaskRecord::GeneralsOwned: return content.generals.size();
    case TaskRecord::BestGeneralLevel: return kMaxGeneralLevel;
    case TaskRecord::BestGeneralStep: return kMaxGeneralStep;
    }
    // Reached only by a value outside the enumeration; with a ceiling of 0, no goal above 0 can
    // pass.
    return 0;
}

// The counterpart for events, where the argument narrows down what is counted. An argument that
// the event does not accept gives 0, which makes the task count as impossible.
Amount mostPossible(const Content& content, TaskEvent event, const std::string& argument) {
    switch (event) {
    // Casting can be repeated without end, either with any skill or with the one named, provided
    // that the skill exists.
    case TaskEvent::SkillCast: return argument.empty() || content.skills.find(argument) ? kEndless : 0;
    // Without an argument the rarest gem, which is reported twice, would count twice.
    case TaskEvent::GemComposed: return argument == "0" || argument == "BS10001" ? kEndless : 0;
    // A first clear happens once per level, so unlike the other events it has a ceiling.
    case TaskEvent::LevelFirstCleared: return argument.empty() ? kLevelCount - 1 : 0;
    default: return argument.empty() ? kEndless : 0;
    }
}

void checkTasks(const Content& content, Findings& findings) {
    for (const Table<TaskRow>* tasks : {&content.dailyTasks, &content.trophies}) {
        findings.requireIdentities("tasks", *tasks);
        for (const TaskRow& task : *tasks) {
            const auto* event = std::get_if<TaskEvent>(&task.measure);
            // The measure is either an event or a record, and the type it holds picks the
            // overload; only events look at the argument.
            const Amount most = event ? mostPossible(content, *event, task.argument)
                                      : mostPossible(content, std::get<TaskRecord>(task.measure));
            findings.require(0 < task.goal && task.goal <= most, "the task {} cannot be finished", task.id);
            findings.require(task.payout.exp + task.payout.coins + task.payout.silver > 0, "the task {} pays nothing",
                             task.id);
        }
    }
    // Together with the demand for some payout above, this means that a trophy must pay silver.
    for (const TaskRow& trophy : content.trophies)
        findings.require(trophy.payout.exp == 0 && trophy.payout.coins == 0, "the trophy {} can show only silver",
                         trophy.id);
}

} // namespace

// A further check needs the same two parameters to be added to this list.
void checkEconomy(const Content& content, Findings& findings) {
    for (const auto check : {checkPrices, checkPlants, checkGifts, checkTasks})
        check(content, findings);
}

} // namespace check_tables
