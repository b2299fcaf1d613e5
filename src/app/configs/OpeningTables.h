// What is said in the opening story, and the names that the hero may and may not have.
#pragma once

#include "native/rules/Table.h"

#include <optional>

namespace tarnvale {

/// One bubble of the opening's talk.
struct LoginTalkPart {
    std::optional<std::string> audioId;  ///< A sound under "music/", without its extension.
    std::optional<std::string> changeBk; ///< The background from here on: a frame, without its extension.
    std::string descript;                ///< "%s" stands for the hero's name.
    int expressId = 0;                   ///< An emote to show in place of text.
    int percent = 0;                     ///< Where the speaker stands, across the screen.
    bool popEdit = false;                ///< It asks for the hero's name.
    bool shakeScreen = false;
};

/// One speaker's turn.
struct LoginTalkEntry {
    std::string monsterId; ///< "hero" or a unit's id, which "_Shadow" after it turns into a silhouette.
    Table<LoginTalkPart> changePart;
};

/// Any family name goes with any given name.
struct RandomNames {
    std::vector<std::string> firstName;
    std::vector<std::string> secondName;
};

// Each of these reads its table under "tables/opening/", and throws `engine::Error`, naming the file.
Table<LoginTalkEntry> logintalk();
Table<std::string> barrage();
RandomNames randomName();
std::vector<std::string> Sensitivewords();

/// Whether the name holds one of the words, or is part of one.
bool SensitiveWord(std::string_view name, const std::vector<std::string>& words);

/// `text` with the name in place of each "%s". Nothing in the name itself has a meaning.
std::string withName(std::string text, std::string_view name);

} // namespace tarnvale
