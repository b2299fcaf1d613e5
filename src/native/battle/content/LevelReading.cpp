/*
 * Turns the JSON of levels, ranks and the duel into typed rows. `readLevel` hands the obstacles
 * and the tasks to their own readers, and a task in turn parses its waves from short lines of
 * text. Levels, tasks, obstacles and ranks are read through `Fields`, which notes the keys that
 * were asked for, so `refuseOthers` has to come after the last of them. Units may be written as
 * short words, which `unitNamed` turns into ids.
 */
#include "native/battle/content/Fields.h"
#include "native/battle/content/Reading.h"

#include <sstream>

namespace tarnvale::battle {
namespace {

constexpr Named<Goal> kGoals[] = {{"rout", Goal::Rout},   {"hunt", Goal::Hunt},     {"bosses", Goal::Bosses},
                                  {"birds", Goal::Birds}, {"clear", Goal::Clear},   {"siege", Goal::Siege},
                                  {"reach", Goal::Reach}, {"escort", Goal::Escort}, {"hold", Goal::Hold}};
constexpr Named<Entry> kEntries[] = {{"behind", Entry::Behind}, {"above", Entry::Above}};

// The gates have no word because no table names them: `readObstacles` adds both to every level.
// Rows keep pointers to these sorts, so the sorts must live as long as the program.
constexpr ObstacleSort kOwnGate{"", "GW022", ObstacleKind::Gate, Side::Friend, "gate", 3};
constexpr ObstacleSort kEnemyGate{"", "GW022", ObstacleKind::Gate, Side::Enemy, "gate", 14};
constexpr float kGateCentre = 5;
// The first word is the key under a level's "obstacles", and the last figure is the toughness that
// `Muster::obstacle` multiplies. "railing" and "defence" share a unit and a style and differ in
// side and toughness.
constexpr ObstacleSort kObstacleSorts[] = {
    {"railing", "GW023", ObstacleKind::Railing, Side::Enemy, "railing", 2.5f},
    {"palisade", "GW056", ObstacleKind::Railing, Side::Enemy, "railing", 3.5f},
    {"rampart", "GW057", ObstacleKind::Railing, Side::Enemy, "railing", 5},
    {"defence", "GW023", ObstacleKind::Railing, Side::Friend, "railing", 0.8f},
    {"thorns", "GW024", ObstacleKind::Thorns, Side::Enemy, "thorns", 1.6f},
    {"trap", "GW025", ObstacleKind::Trap, Side::Enemy, "trap", 1},
};

/// From a line such as "raid behind: 3 rat1, 1 duck2".
WaveRow readWave(const engine::Json& json) {
    // "raid behind: 3 rat1, 1 duck2" sets `raids`, makes the entry `Behind` and adds two squads. A
    // line without a colon is all squads, and the wave keeps its default manner.
    const std::string line = json;
    const std::size_t colon = line.find(':');
    WaveRow wave;

    std::istringstream manner(colon == std::string::npos ? "" : line.substr(0, colon));
    for (std::string word; manner >> word;) {
        if (word == "raid")
            wave.raids = true;
        else
            wave.entry = valueNamed(word, kEntries);
    }

    std::istringstream squads(line.substr(colon == std::string::npos ? 0 : colon + 1));
    for (std::string text; std::getline(squads, text, ',');) {
        std::istringstream words(text);
        SquadRow squad;
        // A squad is exactly a count and a unit: "rat1" has no count, "3 rat1 x" has a word too
        // many and "0 rat1" has nobody in it, so all three are refused with the whole line in the
        // message.
        if (std::string extra; !(words >> squad.count >> squad.unit) || words >> extra || squad.count < 1)
            throw engine::Error("\"{}\" is not a wave like \"3 rat1, 1 duck2\"", line);
        wave.squads.push_back({unitNamed(squad.unit), squad.count});
    }
    return wave;
}

LevelTaskRow readTask(const engine::Json& json) {
    Fields fields(json);
    // Name and goal are required. Every other key may be left out, and its field then keeps the
    // default of the row.
    LevelTaskRow task{.plan = {.name = fields.at("name"), .goal = valueNamed(fields.at("goal"), kGoals)}};
    fields.read("at", task.plan.start);
    fields.read("to", task.plan.destination);
    fields.read("seconds", task.plan.seconds);
    fields.read("count", task.plan.count);
    fields.read("quarry", task.plan.quarry);
    // A quarry that is missing or already an id comes through unchanged.
    task.plan.quarry = unitNamed(task.plan.quarry);
    fields.read("equipment", task.plan.reward.equipment);
    task.waves = fields.list("waves", readWave);
    task.bosses = fields.list("bosses", [](const engine::Json& word) { return unitNamed(word.get<std::string>()); });
    fields.read("might", task.might);
    fields.read("ward", task.ward);
    fields.read("pace", task.pace);
    fields.refuseOthers();
    return task;
}

std::vector<ObstacleRow> readObstacles(const engine::Json* json) {
    // The gates always come first, the player's at 5 and the enemy's at 100 - 5 = 95.
    // `Muster::level` keeps this order, and `ObstacleItem` finds its obstacle by index, so the
    // order of the rows matters beyond this function.
    std::vector<ObstacleRow> rows{{&kOwnGate, kGateCentre}, {&kEnemyGate, 100 - kGateCentre}};
    if (!json)
        return rows;
    Fields fields(*json);
    // Going through the sorts, and not the keys of the JSON, orders the rows by `kObstacleSorts`
    // however the table is written. It also asks for every valid word, so that `refuseOthers`
    // finds just the misspelt ones.
    for (const ObstacleSort& sort : kObstacleSorts)
        for (const float position :
             fields.list(std::string(sort.word), [](const engine::Json& x) { return x.get<float>(); }))
            rows.push_back({&sort, position});
    fields.refuseOthers();
    return rows;
}

} // namespace

LevelRow readLevel(const engine::Json& json) {
    Fields fields(json);
    LevelRow level{.level = fields.at("level"),
                   .target = fields.at("target"),
                   .obstacles = readObstacles(fields.find("obstacles")),
                   .tasks = fields.list("tasks", readTask)};
    fields.refuseOthers();
    // Ids come from the level and the task's place in the list: the second task of level 12 is
    // "RW012002". Inserting a task therefore renames those after it.
    for (int number = 1; LevelTaskRow & task : level.tasks)
        task.plan.id = fmt::format("RW{:03}{:03}", level.level, number++);
    return level;
}

RankRow readRank(const engine::Json& json) {
    Fields fields(json);
    // Rank and enemy figures are required. Progress that a row leaves out keeps its default and is
    // not carried over from the row before.
    RankRow row{.rank = fields.at("rank"), .enemy = readStats(fields.at("enemy"))};
    Progress& intended = row.intended;
    fields.read("hero", intended.hero);
    fields.read("pieces", intended.pieces);
    fields.read("pieceLevel", intended.pieceLevel);
    fields.read("skills", intended.skills);
    fields.read("skillLevel", intended.skillLevel);
    fields.read("troops", intended.troops);
    fields.read("strengthen", intended.strengthen);
    fields.read("general", intended.general);
    fields.read("generalLevel", intended.generalLevel);
    fields.refuseOthers();
    return row;
}

DuelRows readDuel(const engine::Json& json) {
    // `Muster::duel` looks up might and force by the number of bosses in a stage, so both lists
    // must reach as far as the fullest stage.
    return {.might = Table(json.at("might").get<std::vector<float>>()),
            .force = Table(json.at("force").get<std::vector<float>>()),
            .stages = readRows(json.at("stages"), [](const engine::Json& row) {
                return StageRow{row.at("stage"), row.at("rank"), row.at("bosses")};
            })};
}

} // namespace tarnvale::battle
