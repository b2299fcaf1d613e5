// What is said in the story's battles, before and after each task.
#pragma once

#include "native/rules/Table.h"

#include <map>
#include <string>

namespace tarnvale {

/// When a task's dialogue is held.
enum class StoryPhase { begin, finish };

/// A task's dialogue, as the battle asks for it.
struct StoryCue {
    std::string taskId; ///< "RW", the level and the task's number: "RW002001".
    StoryPhase phase = StoryPhase::begin;
};

/// One line of a dialogue: spoken in the bubble, shown on the phone, or an emote.
struct StoryLine {
    static constexpr std::string_view kShadow = "_Shadow";
    static constexpr std::string_view kHero = "hero";

    std::string npcId;   ///< "hero" or a unit's id, which `kShadow` after it turns into a silhouette.
    std::string npcName; ///< Only for whoever reads the table.
    std::string talk;    ///< Empty on an emote line.
    int expressId = 0;   ///< The emote shown in place of text, or 0.
    bool isiPhone = false;
    float limitTime = 0; ///< Seconds to wait once it is all shown.
    float percent = 0;   ///< Where the speaker stands across the screen; also the side of the bubble.

    bool isEmote() const { return expressId != 0; }
    /// The figure that speaks it, without `kShadow`.
    std::string figureId() const;
    bool isSilhouette() const { return npcId.ends_with(kShadow); }
    /// The player's hero speaks it, in his own looks or as a silhouette.
    bool isHero() const { return figureId() == kHero; }
};

/// `GameConfig_Story`: the dialogues, by task and phase.
class StoryTable {
public:
    using Phases = std::map<StoryPhase, Table<StoryLine>>;

    /// Reads the chapters under "tables/app/story/". Throws `engine::Error`, naming the file.
    static StoryTable read();

    /// The lines of that task's phase; null when it has none.
    const Table<StoryLine>* find(const std::string& taskId, StoryPhase phase) const;
    const std::map<std::string, Phases, std::less<>>& tasks() const { return tasks_; }

    void add(std::string taskId, StoryPhase phase, Table<StoryLine> lines);

private:
    std::map<std::string, Phases, std::less<>> tasks_;
};

} // namespace tarnvale
