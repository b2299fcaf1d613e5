/*
 * Turns the opening story's JSON tables into typed values, and checks and inserts the hero's name.
 * No result is kept here between calls, so a caller holds on to what it gets. The list from
 * `Sensitivewords` is what `SensitiveWord` takes, and `withName` fills the mark in a talk line.
 */
#include "app/configs/OpeningTables.h"

#include "native/tables/TableReading.h"

#include <sstream>

namespace tarnvale {
namespace {

using engine::Json;

// "0" in the table means none, and so does a missing key, which defaults to it.
std::optional<std::string> readName(const Json& part, const char* key) {
    const std::string name = part.value(key, "0");
    return name == "0" ? std::nullopt : std::optional(name);
}

LoginTalkPart readPart(const Json& part) {
    // `at` makes `percent` the one required key; the others fall back to a default when absent.
    return {.audioId = readName(part, "audioId"),
            .changeBk = readName(part, "changeBk"),
            .descript = part.value("descript", ""),
            .expressId = part.value("expressId", 0),
            .percent = part.at("percent"),
            .popEdit = part.value("popEdit", 0) != 0,
            .shakeScreen = part.value("shakeScreen", 0) != 0};
}

} // namespace

Table<LoginTalkEntry> logintalk() {
    return readTable("tables/opening/logintalk.json", [](const Json& entry) {
        return LoginTalkEntry{entry.at("monsterId"), readRows(entry.at("changePart"), readPart)};
    });
}

Table<std::string> barrage() {
    return readTable("tables/opening/barrage.json", [](const Json& comment) { return comment.get<std::string>(); });
}

RandomNames randomName() {
    RandomNames names;
    engine::readDocument("tables/opening/random_names.json", [&](const Json& lists) {
        lists.at("firstName").get_to(names.firstName);
        lists.at("secondName").get_to(names.secondName);
    });
    return names;
}

std::vector<std::string> Sensitivewords() {
    std::vector<std::string> words;
    engine::readDocument("tables/opening/forbidden_words.json", [&](const Json& lines) {
        for (const std::string line : lines) {
            std::istringstream stream(line);
            // One line can hold several words: "ab|cd" gives "ab" and "cd".
            for (std::string word; std::getline(stream, word, '|');)
                words.push_back(word);
        }
    });
    return words;
}

bool SensitiveWord(std::string_view name, const std::vector<std::string>& words) {
    return std::ranges::any_of(words, [name](std::string_view word) {
        // The second test also refuses a fragment: with the word "abcd", the name "bc" fails. An
        // empty name is found in any word.
        return name.find(word) != std::string_view::npos || word.find(name) != std::string_view::npos;
    });
}

std::string withName(std::string text, std::string_view name) {
    constexpr std::string_view kMark = "%s";
    // The search resumes behind the inserted name, so a "%s" within the name is not replaced again
    // and the loop ends.
    for (auto at = text.find(kMark); at != std::string::npos; at = text.find(kMark, at + name.size()))
        text.replace(at, kMark.size(), name);
    return text;
}

} // namespace tarnvale
