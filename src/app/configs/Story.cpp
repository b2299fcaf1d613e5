/*
 * Reads the story's dialogues from one JSON file per chapter and answers which lines belong to a
 * task's phase. Each document maps task ids to phases and phases to rows; every row passes through
 * `readLine`, and `add` files the finished table under its task and phase. Broken data throws
 * while reading, so `find` has just to look up.
 */
#include "app/configs/Story.h"

#include "native/tables/TableReading.h"

#include <array>
#include <set>

namespace tarnvale {
namespace {

using engine::Json;

/// The chapters of the tale, a file each.
constexpr std::array kChapters{"arrival", "shu", "wu", "wei", "frontier"};
constexpr float kUsualWait = 1.5f;
constexpr float kMiddle = 50;

constexpr Named<StoryPhase> kPhases[]{{"begin", StoryPhase::begin}, {"finish", StoryPhase::finish}};

// Refuses unknown keys, so a misspelt optional key fails here instead of silently falling back to
// its default. `npcId` is required.
StoryLine readLine(const Json& line) {
    static const std::set<std::string> kKeys{"npcId",    "npcName",   "talk",   "expressId",
                                             "isiPhone", "limitTime", "percent"};
    for (const auto& [key, value] : line.items())
        if (!kKeys.contains(key))
            throw engine::Error("\"{}\" is not a key of a line", key);
    StoryLine read{.npcId = line.at("npcId"),
                   .npcName = line.value("npcName", ""),
                   .talk = line.value("talk", ""),
                   .expressId = line.value("expressId", 0),
                   .isiPhone = line.value("isiPhone", 0) != 0,
                   .limitTime = line.value("limitTime", kUsualWait),
                   .percent = line.value("percent", kMiddle)};
    // Exactly one of the two must be present: with neither, both sides are true, and with both,
    // both are false, so either case throws.
    if (read.talk.empty() == !read.isEmote())
        throw engine::Error("{} needs either a text or an emote", read.npcId);
    return read;
}

} // namespace

// Cuts the seven characters of `kShadow` off the end, so "hero_Shadow" gives "hero" and `isHero`
// holds for the silhouette too.
std::string StoryLine::figureId() const {
    return isSilhouette() ? npcId.substr(0, npcId.size() - kShadow.size()) : npcId;
}

StoryTable StoryTable::read() {
    StoryTable table;
    for (const char* chapter : kChapters) {
        engine::readDocument(fmt::format("tables/app/story/{}.json", chapter), [&](const Json& tasks) {
            for (const auto& [taskId, phases] : tasks.items()) {
                try {
                    for (const auto& [phase, lines] : phases.items())
                        table.add(taskId, valueNamed(phase, kPhases), readRows(lines, readLine));
                } catch (const std::exception& failure) {
                    // Puts the task's id before the message, as the errors from a row or a phase
                    // don't name the task.
                    throw engine::Error("{}: {}", taskId, failure.what());
                }
            }
        });
    }
    return table;
}

const Table<StoryLine>* StoryTable::find(const std::string& taskId, StoryPhase phase) const {
    const auto task = tasks_.find(taskId);
    if (task == tasks_.end())
        return nullptr;
    const auto lines = task->second.find(phase);
    // A phase listed with no lines counts as absent, so callers never get an empty table. The
    // pointer leads into `tasks_` and is good just as long as this table.
    return lines == task->second.end() || lines->second.size() == 0 ? nullptr : &lines->second;
}

void StoryTable::add(std::string taskId, StoryPhase phase, Table<StoryLine> lines) {
    // `emplace` keeps an existing entry, which exposes a task that has the same phase in two
    // chapters. Its two phases may still come from different chapters.
    if (!tasks_[taskId].emplace(phase, std::move(lines)).second)
        throw engine::Error("{} has two dialogues for one phase", taskId);
}

} // namespace tarnvale
