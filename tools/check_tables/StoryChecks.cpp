#include "check_tables/StoryChecks.h"

#include "engine/system/Files.h"
#include "engine/system/Utf8.h"

#include <ranges>

namespace check_tables {
namespace {

using namespace tarnvale;

constexpr float kBubbleLines = 5;
constexpr float kPhoneLines = 4;
constexpr float kBubbleWidth = 12; ///< In characters of the full width.
constexpr float kPhoneWidth = 11;
/// The dialogue types a character 26 units wide at 400 units a second; a reader takes in five a second, after a
/// glance of a second to find where the words are.
constexpr float kTypingTime = 26.f / 400;
constexpr float kReadingRate = 5;
constexpr float kGlance = 1;

/// How much of a character of the full width it takes: Latin letters and digits take half.
float widthOf(char32_t character) {
    constexpr char32_t kFirstWide = 0x2e80;
    constexpr std::u32string_view kWideMarks = U"…—“”‘’";
    return character >= kFirstWide || kWideMarks.find(character) != std::u32string_view::npos ? 1 : 0.5f;
}

float widthOf(const std::string& text) {
    float width = 0;
    for (const char32_t character : engine::utf8::decode(text))
        width += widthOf(character);
    return width;
}

/// Whether the line stays, typed out and then waiting, as long as it takes to read.
bool staysToBeRead(const StoryLine& line) {
    const float width = widthOf(line.talk);
    return width * kTypingTime + line.limitTime >= kGlance + width / kReadingRate;
}

/// The text cut as the bubble or the phone cuts it.
std::vector<std::u32string> piecesOf(const std::string& text, float width) {
    std::vector<std::u32string> pieces(1);
    float taken = 0;
    for (const char32_t character : engine::utf8::decode(text)) {
        pieces.back() += character;
        taken += widthOf(character);
        if (taken >= width) {
            pieces.emplace_back();
            taken = 0;
        }
    }
    if (pieces.back().empty())
        pieces.pop_back();
    return pieces;
}

/// Whether a piece of the text after the first begins with a stop, which belongs at the end of the one before.
bool strandsAStop(const std::vector<std::u32string>& pieces) {
    static constexpr std::u32string_view kStops = U"，。！？、；：…）」』—";
    return std::ranges::any_of(pieces | std::views::drop(1), [](const std::u32string& piece) {
        return kStops.find(piece.front()) != std::u32string_view::npos;
    });
}

/// The skeleton of a figure that may speak, or empty when it has none.
std::string skeletonOf(const std::string& figureId, const AppContent& app, const Content& content) {
    if (const UnitRow* unit = content.findUnit(figureId))
        return unit->skeleton;
    const auto named = app.convertIDToSpine.find(figureId);
    return named == app.convertIDToSpine.end() ? "" : named->second;
}

void checkLine(const std::string& where, const StoryLine& line, const AppContent& app, const Content& content,
               Findings& findings) {
    const std::string skeleton = skeletonOf(line.figureId(), app, content);
    findings.require(!skeleton.empty() && engine::Files::current().exists("figures/cast/" + skeleton + ".json"),
                     "{}: {} has no figure to speak with", where, line.npcId);
    findings.require(line.percent >= 0 && line.percent <= 100 && line.limitTime >= 0,
                     "{}: {} stands off the screen or waits for less than nothing", where, line.npcId);
    if (line.isEmote()) {
        const std::string picture =
            fmt::format("art/resources/UI/UI_story.sheet/emotes/story_express{}.svg", line.expressId);
        findings.require(!line.isiPhone && engine::Files::current().exists(picture), "{}: there is no emote {}{}",
                         where, line.expressId, line.isiPhone ? " on the phone" : "");
        return;
    }
    findings.require(staysToBeRead(line), "{}: \"{}\" goes before it can be read: it waits {} s", where, line.talk,
                     line.limitTime);
    const auto pieces = piecesOf(line.talk, line.isiPhone ? kPhoneWidth : kBubbleWidth);
    findings.require(float(pieces.size()) <= (line.isiPhone ? kPhoneLines : kBubbleLines) && !strandsAStop(pieces),
                     "{}: \"{}\" does not fit {}, or strands a stop at the head of a line", where, line.talk,
                     line.isiPhone ? "the phone" : "its bubble");
}

/// Two people speak, though one of them may do it through the phone.
bool isExchange(const Table<StoryLine>& lines) {
    std::set<std::string> speakers;
    for (const StoryLine& line : lines)
        if (!line.isEmote())
            speakers.insert(line.figureId());
    return speakers.size() >= 2;
}

bool fightsAGeneral(const battle::LevelTaskRow& task, const Content& content) {
    return std::ranges::any_of(task.bosses, [&](const std::string& boss) {
        return content.generals.find(boss) != nullptr || content.otherUnits.find(boss) != nullptr;
    });
}

} // namespace

void checkStory(const AppContent& app, const Content& content, const battle::BattleContent& battles,
                Findings& findings) {
    const StoryTable& story = app.GameConfig_Story;
    std::map<std::string, const battle::LevelTaskRow*> tasks;
    for (const battle::LevelRow& level : battles.levels)
        for (const battle::LevelTaskRow& task : level.tasks)
            tasks[task.plan.id] = &task;

    for (const auto& [taskId, phases] : story.tasks()) {
        findings.require(tasks.contains(taskId), "the dialogue of {} belongs to no task", taskId);
        for (const auto& [phase, lines] : phases) {
            const std::string where = fmt::format("{} {}", taskId, phase == StoryPhase::begin ? "begin" : "finish");
            findings.require(lines.size() > 0, "{}: a dialogue without lines", where);
            for (const StoryLine& line : lines)
                checkLine(where, line, app, content, findings);
        }
    }

    for (const battle::LevelRow& level : battles.levels) {
        bool talks = false;
        for (const battle::LevelTaskRow& task : level.tasks) {
            const std::string& id = task.plan.id;
            for (const StoryPhase phase : {StoryPhase::begin, StoryPhase::finish})
                if (const Table<StoryLine>* lines = story.find(id, phase))
                    talks = talks || isExchange(*lines);
            findings.require(!fightsAGeneral(task, content) ||
                                 (story.find(id, StoryPhase::begin) && story.find(id, StoryPhase::finish)),
                             "{} fights a general, and needs a dialogue before and after", id);
        }
        findings.require(talks, "level {} has no exchange between two speakers", level.level);
    }
}

} // namespace check_tables
