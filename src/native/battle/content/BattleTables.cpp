/*
 * Loads the battle tables into one content object and answers lookups on it. The `BattleTables`
 * service runs `read()` once, in its constructor, and the lookups then work on that shared content
 * without changing it. Styles are found by name, and rank rows are worked out between those of the
 * table. The two functions at the end first turn a level's id into its number and then ask the
 * current service for the row.
 */
#include "native/battle/content/BattleTables.h"

#include "native/battle/content/Fields.h"
#include "native/battle/content/Reading.h"
#include "native/rules/Ids.h"

namespace tarnvale::battle {
namespace {

constexpr std::string_view kChapters[] = {"arrival", "shu", "wu", "wei", "frontier"};

Table<LevelRow> readLevels() {
    std::vector<LevelRow> levels;
    // The chapters' files are joined in the order of this list, so moving a chapter in it moves
    // its levels within the table too.
    for (const std::string_view chapter : kChapters)
        std::ranges::copy(readTable(fmt::format("tables/battle/levels/{}.json", chapter), readLevel),
                          std::back_inserter(levels));
    return Table(std::move(levels));
}

} // namespace

BattleContent BattleContent::read() {
    using engine::Json;
    using engine::readDocument;
    BattleContent content;
    readDocument("tables/battle/styles.json", [&](const Json& json) { content.styles = readEach(json, readStyle); });
    readDocument("tables/battle/skills.json", [&](const Json& json) {
        content.skills = readEach(json.at("skills"), readSkillMove);
        content.frenzy = readSpecialMove(json.at("frenzy"));
        content.revival = readSpecialMove(json.at("revival"));
    });
    readDocument("tables/battle/generals.json",
                 [&](const Json& json) { content.champions = readEach(json, readChampion); });
    readDocument("tables/battle/ranks.json", [&](const Json& json) {
        content.difficulties = readRows(json.at("difficulties"), [](const Json& row) {
            return DifficultyRow{row.at("ranks"), row.at("soldiers"), row.at("reward")};
        });
        content.ranks = readRows(json.at("ranks"), readRank);
    });
    readDocument("tables/battle/duel.json", [&](const Json& json) { content.duel = readDuel(json); });
    content.levels = readLevels();
    content.looks = Looks::read();
    return content;
}

const Style& BattleContent::style(std::string_view name) const {
    const auto found = styles.find(name);
    if (found == styles.end())
        throw engine::Error("there is no fighting style \"{}\"", name);
    return found->second;
}

// The search is binary, so the rows must ascend by rank. A rank below the first row gets the first
// row as it is, and one at or past the last gets the last, which keeps its own rank number.
RankRow BattleContent::rank(int rank) const {
    const auto above = std::ranges::upper_bound(ranks, rank, {}, &RankRow::rank);
    if (above == ranks.begin())
        return *above;
    RankRow row = *std::prev(above);
    if (above == ranks.end())
        return row;

    const int way = rank - row.rank;
    const int stretch = above->rank - row.rank;
    // Multiplying before dividing keeps the whole-number arithmetic exact up to the last step.
    // From 10 to 15, one rank into a stretch of three, adds 5 * 1 / 3 = 1 and gives 11. The
    // stretch is never 0, as the row above has a greater rank than the one below.
    const auto blend = [&](int& low, int high) { low += (high - low) * way / stretch; };
    row.rank = rank;
    for (const Stat stat : kAllStats)
        blend(row.enemy.*stat, above->enemy.*stat);
    // The lists of pieces, skills and troops and the general's id cannot be blended, so they stay
    // those of the lower row.
    for (const auto level : {&Progress::hero, &Progress::pieceLevel, &Progress::skillLevel, &Progress::generalLevel})
        blend(row.intended.*level, above->intended.*level);
    // Strengthening starts over with a new tier, which a player takes only from a fully strengthened one.
    blend(row.intended.strengthen, std::max(above->intended.strengthen, row.intended.strengthen));
    return row;
}

} // namespace tarnvale::battle

namespace tarnvale {

const std::string& Diary_Target(std::string_view levelId) {
    // An id that names no level asks for row 0, which makes the table throw, while `unitsOfLevel`
    // returns an empty list.
    return BattleTables::current().levels.row(levelNumberOf(levelId).value_or(0)).target;
}

std::vector<std::string> unitsOfLevel(std::string_view levelId) {
    const auto number = levelNumberOf(levelId);
    return number ? BattleTables::current().levels.row(*number).enemies() : std::vector<std::string>();
}

} // namespace tarnvale
