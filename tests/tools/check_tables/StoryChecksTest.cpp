/*
 * Feeds the story checker real chapter tables with a mistake written into them and looks for the
 * message that names it. verdict() patches a copy of a chapter, lays it over the assets and
 * returns either the findings or the text of a loading error. The untouched chapter is checked
 * first as a baseline.
 */
#include "check_tables/StoryChecks.h"

#include "engine/system/Error.h"
#include "engine/system/Files.h"
#include "engine/system/TemporaryFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace check_tables {
namespace {

using Edits = std::vector<std::pair<std::string, std::string>>;

/// What the check says of the battles' talk once each edit has replaced its first text in one chapter of it.
std::string verdict(const std::string& chapter, const Edits& edits) {
    const engine::TemporaryFolder edited;
    const std::string table = "app/story/" + chapter + ".json";
    std::string text = engine::readFile("assets/tables/" + table);
    // Edits run in order, each on the text the previous one left, and change only the first match.
    // For a text that is no longer in the chapter find() returns npos, on which replace() throws
    // std::out_of_range, so an outdated row cannot pass unnoticed.
    for (const auto& [from, to] : edits)
        text.replace(text.find(from), from.size(), to);
    engine::writeFile(edited / "tables" / table, text);
    // The chapter has the same relative path in this folder as in assets, so the edited copy
    // stands in for the original while the rest still comes from assets.
    const engine::Files files({edited.path(), "assets"});
    try {
        const tarnvale::Tables tables;
        Findings findings;
        checkStory(tarnvale::AppContent::read(), tables, tarnvale::battle::BattleContent::read(), findings);
        return fmt::to_string(fmt::join(findings.lines(), "\n"));
    } catch (const engine::Error& failure) {
        // A slip may already stop the loading, so its error text counts as a verdict just as a
        // finding does.
        return failure.what();
    }
}

TEST(StoryChecksTest, NamesTheSlipsThatAWriterMakes) {
    EXPECT_EQ(verdict("arrival", {}), "");

    std::string tooLong;
    for (int times = 0; times < 7; ++times)
        tooLong += "一二三四五六七八九十";
    // A missing limitTime is reported with the same 1.5 s as a written one of 1.5, so 1.5 s is
    // what that line waits without a limit.
    const struct {
        std::string chapter;
        Edits edits;
        std::string message;
    } slips[] = {
        {"arrival", {{"\"RW001002\"", "\"RW001009\""}}, "RW001009 belongs to no task"},
        {"arrival", {{"\"npcId\": \"GW034\"", "\"npcId\": \"GW099\""}}, "GW099 has no figure"},
        {"arrival", {{"\"npcId\": \"GW034\"", "\"npcId\": \"GW034_Shade\""}}, "GW034_Shade has no figure"},
        {"arrival", {{"\"expressId\": 4", "\"expressId\": 11"}}, "there is no emote 11"},
        {"arrival", {{"\"expressId\": 4", "\"expressId\": 4, \"isiPhone\": 1"}}, "no emote 4 on the phone"},
        {"arrival", {{"喂，天上掉下来的。", "喂，从天上掉下来的那个人。"}}, "strands a stop"},
        {"wu", {{"江东的春天，桃花比桃花村的还多。", tooLong}}, "does not fit its bubble"},
        {"arrival", {{"\"talk\": \"站住！还我钱袋！\"", "\"talk\": \"\""}}, "needs either a text or an emote"},
        {"arrival", {{"\"percent\": 78, \"talk\": \"站住", "\"percent\": 178, \"talk\": \"站住"}}, "off the screen"},
        {"arrival",
         {{"你猜现在是哪一年？\", \"limitTime\": 3.5", "你猜现在是哪一年？\", \"limitTime\": 1.5"}},
         "goes before it can be read: it waits 1.5 s"},
        {"arrival", {{"你猜现在是哪一年？\", \"limitTime\": 3.5", "你猜现在是哪一年？\""}}, "it waits 1.5 s"},
        {"shu",
         {{"\"begin\": [\n      {\"npcId\": \"GW028\"", "\"after\": [\n      {\"npcId\": \"GW028\""}},
         "\"after\" is not a word"},
        // The dialogues of level 12 are put under tasks that it does not have.
        {"arrival",
         {{"\"RW012001\": {", "\"RW012091\": {"}, {"\"RW012002\": {", "\"RW012092\": {"}},
         "level 12 has no exchange"},
        // 马超 is greeted, but his talk afterwards goes to another task.
        {"shu",
         {{"\"RW015002\": {", R"("RW015002": {"begin": [{"npcId": "hero", "talk": "嗯。"}]}, "RW015092": {)"}},
         "RW015002 fights a general, and needs a dialogue before and after"},
    };
    for (const auto& [chapter, edits, message] : slips)
        EXPECT_THAT(verdict(chapter, edits), testing::HasSubstr(message)) << edits.front().second;
}

} // namespace
} // namespace check_tables
