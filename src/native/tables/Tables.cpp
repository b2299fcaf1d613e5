/*
 * Turns the game's JSON tables into the typed rows of one Content. Small readers each convert one
 * JSON value and are combined: a reader for a row is passed to the list helpers, and a row may
 * hold whole tables of its own. Required fields are fetched with at(), which throws when they are
 * missing, while value() supplies a default for optional ones. Any exception leaves the whole
 * read, so the caller gets complete content or none. The lookups at the end rely on the row order
 * set up here.
 */
#include "native/tables/Tables.h"

#include "native/rules/Limits.h"
#include "native/tables/TableReading.h"

namespace tarnvale {
namespace {

using engine::Json;

constexpr int kSecondsPerHour = 3600;

// The values are pointers to members, which lets a word from a table select the field to fill.
constexpr Named<Stat> kStatNames[] = {
    {"life", &Stats::life},   {"attack", &Stats::attack}, {"defence", &Stats::defence}, {"speed", &Stats::speed},
    {"dodge", &Stats::dodge}, {"crit", &Stats::crit},     {"agile", &Stats::agile},
};

constexpr Named<EquipKind> kEquipKinds[] = {
    {"weapon", EquipKind::Weapon}, {"helmet", EquipKind::Helmet}, {"armour", EquipKind::Armour},
    {"pants", EquipKind::Pants},   {"mantle", EquipKind::Mantle},
};

constexpr Named<SkillType> kSkillTypes[] = {
    {"attack", SkillType::Attack},
    {"control", SkillType::Control},
    {"support", SkillType::Support},
    {"heal", SkillType::Heal},
};

constexpr Named<LoginRewardType> kRewardTypes[] = {
    {"coins", LoginRewardType::Coins}, {"silver", LoginRewardType::Silver},       {"exp", LoginRewardType::Exp},
    {"item", LoginRewardType::Item},   {"provender", LoginRewardType::Provender},
};

// Words for a task's "event" field. A task has either one of these or a word from the records
// below.
constexpr Named<TaskEvent> kTaskEvents[] = {
    {"online", TaskEvent::Online},
    {"troopSummoned", TaskEvent::TroopSummoned},
    {"skillCast", TaskEvent::SkillCast},
    {"challengeStarted", TaskEvent::ChallengeStarted},
    {"levelFirstCleared", TaskEvent::LevelFirstCleared},
    {"silverSpent", TaskEvent::SilverSpent},
    {"allGemsSet", TaskEvent::AllGemsSet},
    {"gemComposed", TaskEvent::GemComposed},
    {"battleEntered", TaskEvent::BattleEntered},
    {"plantHarvested", TaskEvent::PlantHarvested},
};

constexpr Named<TaskRecord> kTaskRecords[] = {
    {"daysPlayed", TaskRecord::DaysPlayed},
    {"heroLevel", TaskRecord::HeroLevel},
    {"levelsCleared", TaskRecord::LevelsCleared},
    {"hardLevelsCleared", TaskRecord::HardLevelsCleared},
    {"stars", TaskRecord::Stars},
    {"troopsOwned", TaskRecord::TroopsOwned},
    {"bestTroopTier", TaskRecord::BestTroopTier},
    {"skillsOwned", TaskRecord::SkillsOwned},
    {"bestSkillLevel", TaskRecord::BestSkillLevel},
    {"bestEquipLevel", TaskRecord::BestEquipLevel},
    {"generalsOwned", TaskRecord::GeneralsOwned},
    {"bestGeneralLevel", TaskRecord::BestGeneralLevel},
    {"bestGeneralStep", TaskRecord::BestGeneralStep},
};

// Lets a bare number serve as a row wherever a row reader is expected.
Amount readAmount(const Json& json) {
    return json.get<Amount>();
}

// Being a row reader itself, this can be passed to readRows to read a list of lists.
Table<Amount> readAmounts(const Json& json) {
    return readRows(json, readAmount);
}

Stats readStats(const Json& json) {
    Stats stats;
    // Stats that are not mentioned keep their default, and a word that is no stat throws. {"life":
    // 5, "crit": 2} sets just those two fields.
    for (const auto& [name, value] : json.items())
        stats.*valueNamed(name, kStatNames) = value;
    return stats;
}

// Takes the enclosing row itself, because "first" and "last" stand beside the row's other fields.
Growth readGrowth(const Json& json) {
    return {readStats(json.at("first")), readStats(json.at("last"))};
}

HeroLevelRow readHeroLevel(const Json& json) {
    // A missing field throws here, and readRows puts the number of the level's row before the
    // message.
    return {.level = json.at("level"),
            .exp = json.at("exp"),
            .vitalityCost = json.at("vitalityCost"),
            .vitalityCap = json.at("vitalityCap"),
            .provenderCost = json.at("provenderCost"),
            .provenderCap = json.at("provenderCap")};
}

HeroRow readHero(const Json& json) {
    const Json& start = json.at("newPlayer");
    return {.growth = readGrowth(json),
            .levels = readRows(json.at("levels"), readHeroLevel),
            .newPlayer = {.coins = start.at("coins"),
                          .silver = start.at("silver"),
                          .vitality = start.at("vitality"),
                          .provender = start.at("provender"),
                          .equip = start.at("equip"),
                          .skill = start.at("skill"),
                          .troop = start.at("troop")}};
}

EquipRow readEquip(const Json& json) {
    return {.id = json.at("id"),
            .name = json.at("name"),
            .kind = valueNamed(json.at("kind"), kEquipKinds),
            .openLevel = json.at("openLevel"),
            .growth = readGrowth(json)};
}

GemRow readGem(const Json& json) {
    // A gem without a recipe gets an empty list, and one without an expense gets 0.
    GemRow gem{.id = json.at("id"),
               .name = json.at("name"),
               .type = json.at("type"),
               .level = json.at("level"),
               .percent = readStats(json.at("percent")),
               .recipe = json.value("recipe", std::vector<std::string>{}),
               .expense = json.value("expense", 0)};
    // Sorting makes the order in the file irrelevant: "b", "a", "a" and "a", "b", "a" both become
    // "a", "a", "b". Repeated ingredients are kept.
    std::ranges::sort(gem.recipe);
    return gem;
}

SkillRow readSkill(const Json& json) {
    return {.id = json.at("id"),
            .name = json.at("name"),
            .type = valueNamed(json.at("type"), kSkillTypes),
            .openLevel = json.at("openLevel"),
            .cdTime = json.at("cdTime"),
            .power = Table<int>(json.at("power").get<std::vector<int>>())};
}

// Reads the part that troops, generals and the other units share; the first two build their longer
// rows on top of it.
UnitRow readUnit(const Json& json) {
    return {.id = json.at("id"), .name = json.at("name"), .skeleton = json.at("skeleton")};
}

// Flattens families and their tiers into one table, family after family and tier after tier.
// Content::troop computes positions from this order. Unlike readRows, these loops do not add a row
// number to a failure.
Table<TroopRow> readTroops(const Json& json) {
    std::vector<TroopRow> troops;
    int familyNumber = 0;
    for (const Json& family : json.at("families")) {
        ++familyNumber;
        int tier = 0;
        for (const Json& form : family.at("tiers")) {
            // The reference holds only until the next emplace_back, which may move the rows.
            TroopRow& troop = troops.emplace_back(TroopRow{readUnit(form)});
            // A family is known only by its place in the file, counted from 1, so that order must
            // match the values of TroopFamily. Inserting a family in the middle renumbers those
            // after it.
            troop.family = TroopFamily(familyNumber);
            troop.tier = ++tier;
            troop.openLevel = family.at("openLevel");
            troop.stats = readStats(form.at("stats"));
            // Stands once at the top of the document and is copied into every troop, whereas the
            // fields taken from `family` are shared by its tiers alone.
            troop.percentPerStrengthen = json.at("percentPerStrengthen");
            troop.reverseDodge = form.at("reverseDodge");
            troop.reverseCrit = form.at("reverseCrit");
            troop.attackDistance = family.at("attackDistance");
            troop.cdTime = family.at("cdTime");
            troop.isAttackGroup = family.at("isAttackGroup");
        }
    }
    return Table(std::move(troops));
}

Table<GeneralRow> readGenerals(const Json& json) {
    // The outer `json` is captured for the two percentages that apply to all generals. The
    // reference is good because readRows finishes before this function returns.
    return readRows(json.at("generals"), [&](const Json& row) {
        GeneralRow general{readUnit(row)};
        general.star = row.at("star");
        general.stats = readStats(row.at("stats"));
        general.percentPerLevel = json.at("percentPerLevel");
        general.percentPerStep = json.at("percentPerStep");
        general.attackDistance = row.at("attackDistance");
        return general;
    });
}

GeneralPrices readGeneralPrices(const Json& json) {
    return {.star = json.at("star"),
            .buy = json.at("buy"),
            .levels = readAmounts(json.at("levels")),
            .steps = readAmounts(json.at("steps"))};
}

// Upgrades of soldiers are a table of tables. A bad amount in third place of the second list is
// therefore reported as "row 2: row 3: ...".
PriceList readPrices(const Json& json) {
    return {.equipBuy = json.at("equipBuy"),
            .skillAddSlot = json.at("skillAddSlot"),
            .soldierBuy = json.at("soldierBuy"),
            .soldierAddSlot = json.at("soldierAddSlot"),
            .soldierVariation = readAmounts(json.at("soldierVariation")),
            .equipStrengthen = readAmounts(json.at("equipStrengthen")),
            .skillUpgrade = readAmounts(json.at("skillUpgrade")),
            .soldierUpgrade = readRows(json.at("soldierUpgrade"), readAmounts),
            .generals = readRows(json.at("generals"), readGeneralPrices)};
}

PlantRow readPlant(const Json& json) {
    // Withering is given in hours and kept in seconds, so 2 hours become 7200. The other numbers
    // are taken as they stand.
    return {.id = json.at("id"),
            .name = json.at("name"),
            .cycle = json.at("cycle"),
            .maxNum = json.at("maxNum"),
            .provision = json.at("provision"),
            .ripeAfter = json.at("ripeAfter"),
            .witherAfter = json.at("witherHours").get<int>() * kSecondsPerHour};
}

CalendarRow readCalendarCell(const Json& json) {
    return {.type = valueNamed(json.at("type"), kRewardTypes),
            .propId = json.value("propId", ""),
            .num = json.at("num"),
            .duple = json.value("duple", 0)};
}

// Each amount may be left out and then counts as 0. Tasks pass their own object, so their payout
// fields stand beside "id" and "goal".
Payout readPayout(const Json& json) {
    return {.exp = json.value("exp", 0), .coins = json.value("coins", 0), .silver = json.value("silver", 0)};
}

TaskRow readTask(const Json& json) {
    TaskRow task{.id = json.at("id"),
                 .name = json.at("name"),
                 .argument = json.value("argument", ""),
                 .goal = json.at("goal"),
                 .payout = readPayout(json)};
    // The kind of word found decides which type the measure holds. "event" wins if both are
    // present, and with neither, the lookup of "record" throws.
    if (json.contains("event"))
        task.measure = valueNamed(json.at("event"), kTaskEvents);
    else
        task.measure = valueNamed(json.at("record"), kTaskRecords);
    return task;
}

StaminaMailRow readStaminaMail(const Json& json) {
    return {.title = json.at("title"), .content = json.at("content"), .item = json.at("item"), .num = json.at("num")};
}

} // namespace

Content Content::read() {
    Content content;
    engine::readDocument("tables/hero.json", [&](const Json& json) { content.hero = readHero(json); });
    content.battleExp = readTable("tables/battle_exp.json", readAmount);
    content.equipment = readTable("tables/equipment.json", readEquip);
    content.gems = readTable("tables/gems.json", readGem);
    content.skills = readTable("tables/skills.json", readSkill);
    engine::readDocument("tables/troops.json", [&](const Json& json) { content.troops = readTroops(json); });
    // One document fills two tables, so it is read through a callback rather than readTable, which
    // expects the whole file to be one list.
    engine::readDocument("tables/generals.json", [&](const Json& json) {
        content.generals = readGenerals(json);
        content.otherUnits = readRows(json.at("others"), readUnit);
    });
    engine::readDocument("tables/prices.json", [&](const Json& json) { content.prices = readPrices(json); });
    content.plants = readTable("tables/plants.json", readPlant);
    content.calendar = readTable("tables/calendar.json", readCalendarCell);
    content.dailyTasks = readTable("tables/daily_tasks.json", readTask);
    content.trophies = readTable("tables/trophies.json", readTask);
    engine::readDocument("tables/mails.json", [&](const Json& json) {
        content.staminaMails = readRows(json.at("stamina"), readStaminaMail);
        content.vipPackages = readRows(json.at("vipPackages"), readPayout);
    });
    return content;
}

const TroopRow& Content::troop(TroopFamily family, int tier) const {
    // Rows count from 1: family 1, tier 1 is row 1, and family 2, tier 1 is row kMaxTroopTier + 1.
    // This holds only while every family in the file has exactly kMaxTroopTier tiers; a shorter
    // one would shift all families after it.
    return troops.row((int(family) - 1) * kMaxTroopTier + tier);
}

// Searches troops, then generals, then the others, so an id used twice yields the earlier kind.
// The result is null when no table has the id, and otherwise points to the part that all units
// share.
const UnitRow* Content::findUnit(std::string_view id) const {
    if (const UnitRow* unit = troops.find(id))
        return unit;
    if (const UnitRow* unit = generals.find(id))
        return unit;
    return otherUnits.find(id);
}

} // namespace tarnvale
