/*
 * Answers which story pages and which portrait belong to a level, from tables keyed by level id.
 * The compact arrays here go by level number. The first call of each accessor expands them into a
 * map that later calls share, so the returned references stay valid while the program runs.
 */
#include "app/objects/diary/DiaryTables.h"

#include "native/rules/Limits.h"

#include <array>
#include <fmt/format.h>

namespace tarnvale {
namespace {

/// The levels told on more than one double page.
const std::map<int, int> kPageCounts{{2, 2},  {5, 3},  {11, 2}, {16, 2}, {26, 2}, {31, 2}, {37, 2},
                                     {43, 2}, {49, 2}, {52, 2}, {67, 3}, {69, 2}, {72, 2}};

/// The one level whose story is its second page alone.
constexpr int kLevelWithoutFirstPage = 29;

// Indexed by level number less one, so level 10 reads entry 9, "GW026". Inserting an entry shifts
// the portrait of each level after it.
constexpr std::array<const char*, kLevelCount> kTargets{
    "GW001", "GWWL",  "GWWL",  "GWWL",  "GW055", "GW055", "GW007", "GW027", "GW007", // 1-9
    "GW026", "GW001", "GW004", "GW010", "GW007", "GW028", "GW004", "GW052", "GW029", // 10-18
    "GW027", "GW013", "GW031", "GW002", "GW013", "GW030", "GW005", "GW016", "GW032", // 19-27
    "GW002", "GW008", "GW033", "GW005", "GW051", "GW034", "GW011", "GW002", "GW035", // 28-36
    "GW016", "GW011", "GW036", "GW008", "GW027", "GW037", "GW014", "GW003", "GW038", // 37-45
    "GW017", "GW020", "GW039", "GW006", "GW009", "GW040", "GW006", "GW018", "GW043", // 46-54
    "GW009", "GW006", "GW042", "GW020", "GW015", "GW041", "GW012", "GW040", "GW044", // 55-63
    "GW052", "GW043", "GW045", "GW027", "GW012", "GW046", "GW006", "GW015", "GW047", // 64-72
    "GW006", "GW033", "GW048", "GW012", "GW015", "GW049", "GW012", "GW021", "GW050", // 73-81
};

} // namespace

// `at` throws for a difficulty outside 1 to 3; 0 wraps round to a huge index and is caught as
// well.
std::string_view difficultyName(int difficulty) {
    static constexpr std::array<std::string_view, 3> kNames = {"普通", "中等", "困难"};
    return kNames.at(std::size_t(difficulty - 1));
}

// Reads the three characters after the prefix, so a suffix such as "_e" does not matter. They are
// taken to be digits without a check, and an id shorter than three characters throws.
int diaryNumberOf(std::string_view levelId) {
    int number = 0;
    for (const char digit : levelId.substr(3, 3))
        number = number * 10 + (digit - '0');
    return number;
}

const std::map<std::string, std::vector<std::string>, std::less<>>& Diary_Story() {
    static const auto table = [] {
        std::map<std::string, std::vector<std::string>, std::less<>> story;
        for (int level = 1; level <= kLevelCount; ++level) {
            const std::string id = levelIdOf(level);
            const auto count = kPageCounts.find(level);
            std::vector<std::string>& pages = story[id];
            // A level missing from kPageCounts has one page. Level 5 is listed with 3 and gets
            // "GKA005_1" to "GKA005_3".
            for (int page = 1; page <= (count == kPageCounts.end() ? 1 : count->second); ++page)
                pages.push_back(fmt::format("{}_{}", id, page));
            // Replaces the "_1" page that the loop has just added, leaving "GKA029_2" alone.
            if (level == kLevelWithoutFirstPage)
                pages = {id + "_2"};
        }
        story["GKA066_e"] = {"GKA066_1_e", "GKA066_2_e"};
        return story;
    }();
    return table;
}

const std::map<std::string, std::string, std::less<>>& Diary_Target() {
    static const auto table = [] {
        std::map<std::string, std::string, std::less<>> targets;
        for (int level = 1; level <= kLevelCount; ++level)
            targets[levelIdOf(level)] = kTargets[std::size_t(level - 1)];
        return targets;
    }();
    return table;
}

} // namespace tarnvale
