/*
 * Reads the hub's remarks, grouped by general id, and the shared tips from two JSON files. Both
 * use the same row reader, which takes each row as a bare string.
 */
#include "app/configs/TownTalkLines.h"

#include "native/tables/TableReading.h"

namespace tarnvale {

TownTalkLines TownTalkLines::read() {
    const auto readLine = [](const engine::Json& line) { return line.get<std::string>(); };
    TownTalkLines lines;
    engine::readDocument("tables/app/town_talk.json", [&](const engine::Json& generals) {
        for (const auto& [id, remarks] : generals.items())
            lines.mainTownTalk[id] = readRows(remarks, readLine);
    });
    lines.randomTalk = readTable("tables/app/town_tips.json", readLine);
    return lines;
}

} // namespace tarnvale
