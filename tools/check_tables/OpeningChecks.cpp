/*
 * Checks what a player meets at the opening: the talk at login, the random names and the passing
 * comments. The tables are read here through their own functions, so only Findings is passed in.
 * checkTalk depends on the order of the entries, because a name can be used only after it has been
 * asked for.
 */
#include "app/configs/OpeningTables.h"
#include "check_tables/ContentChecks.h"

namespace check_tables {
namespace {

using namespace tarnvale;

void checkTalk(Findings& findings) {
    int namings = 0;
    for (const LoginTalkEntry& entry : logintalk()) {
        for (const LoginTalkPart& part : entry.changePart) {
            const std::string& text = part.descript;
            findings.require(part.percent >= 0 && part.percent <= 100, "logintalk: \"{}\" is said off the screen",
                             text);
            // Exactly one of the two must be present: a text with an emote fails, and so does a
            // part with neither.
            findings.require(text.empty() == (part.expressId != 0), "logintalk: {} needs either a text or an emote",
                             entry.monsterId);
            // Before the naming any % is a fault. After it withName fills the name in first, and
            // only a % that is left over counts.
            findings.require((namings > 0 ? withName(text, "") : text).find('%') == std::string::npos,
                             "logintalk: \"{}\" has a % that is not a name already given", text);
            // Counted after the check above, so the part that asks for the name cannot already use
            // it.
            namings += part.popEdit;
        }
    }
    findings.require(namings == 1, "logintalk: the name is asked for {} times", namings);
}

void checkNames(Findings& findings) {
    const auto words = Sensitivewords();
    // Stops here, as otherwise every pair of names below would be reported for this one cause.
    if (!findings.require(std::ranges::count(words, "") == 0, "forbidden words: an empty one forbids every name"))
        return;
    const RandomNames names = randomName();
    findings.require(!names.firstName.empty() && !names.secondName.empty(), "random names: a list is empty");
    // Tries each pair joined together, since a forbidden word may arise across the seam of two
    // harmless halves.
    for (const std::string& family : names.firstName)
        for (const std::string& given : names.secondName)
            findings.require(!SensitiveWord(family + given, words), "random names: {}{} is forbidden", family, given);
}

} // namespace

void checkOpening(Findings& findings) {
    checkTalk(findings);
    checkNames(findings);
    // From the twentieth on, a comment could wait longer than all of them have to cross.
    findings.require(barrage().size() > 0 && barrage().size() < 20, "barrage: it takes 1 to 19 comments");
}

} // namespace check_tables
