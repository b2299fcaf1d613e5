// Which pages of the diary tell each level's story, and whose portrait its page shows.
#pragma once

#include "native/rules/Ids.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tarnvale {

/// The story pages of each level, from "GKA001" to "GKA081", and of the chapter-two ending "GKA066_e", in the order
/// they are read. Each page is the pair of layouts `diarycont/<key>_l.csb` and `_r.csb`.
const std::map<std::string, std::vector<std::string>, std::less<>>& Diary_Story();

/// The unit whose portrait each level's page shows: "GW" and three digits, or "GWWL" for the tiger spirit.
const std::map<std::string, std::string, std::less<>>& Diary_Target();

/// The number in an id of the diary: 12 for "GKA012", and 66 for the ending "GKA066_e".
int diaryNumberOf(std::string_view levelId);

/// What the player calls a difficulty, 1 to 3: the level page's boxes and its refusals say the same.
std::string_view difficultyName(int difficulty);

/// The frontier's levels, 67 to 78, are told in the frontier's diary; the last three are back home.
constexpr bool isFrontierLevel(int levelNumber) {
    return levelNumber > 66 && levelNumber < 79;
}

} // namespace tarnvale
