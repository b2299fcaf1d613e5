/*
 * Holds the commands that wait for, check and print what the game shows and plays. Checks return
 * silently when they hold and throw when they do not. Targets are passed on with their quotes,
 * since those tell a text from a name. Sounds and music are taken out of the session when looked
 * at, so the checks on them depend on their order in the script.
 */
#include "app/common/ScreenRegistry.h"
#include "playtest/Commands.h"
#include "playtest/LabelFaults.h"
#include "playtest/Target.h"

#include <fmt/format.h>

#include <iterator>
#include <ostream>

namespace playtest {
namespace {

using namespace engine;

constexpr Seconds kUsualPatience = 30s;

// Serves both `until` and `until-no`: it runs until being found equals `shown`. The target is
// looked up anew before each frame, as nodes may come and go meanwhile.
void waitFor(Session& session, Words& words, bool shown) {
    const std::string target = words.raw();
    const Seconds limit = words.empty() ? kUsualPatience : words.seconds();
    if (!session.runUntil([&] { return (findTarget(target) != nullptr) == shown; }, limit))
        throw Error("{} is {} shown after {} s", target, shown ? "not" : "still", limit.count());
}

// Without a further word, being shown is enough. With one, that text only has to occur somewhere
// in the joined texts of the node and its shown descendants.
void expect(Session&, Words& words) {
    Node& node = requireTarget(words.raw());
    if (!words.empty() && textOf(node).find(words.text()) == std::string::npos)
        throw Error("its text is \"{}\"", textOf(node));
}

void expectNo(Session&, Words& words) {
    if (const std::string target = words.raw(); findTarget(target))
        throw Error("{} is shown", target);
}

// Sounds and the starts of music, each named once, since the last look.
std::vector<std::string> takePlayed(Session& session) {
    // Taking empties the session's lists, whether or not the check that asked then succeeds.
    std::vector<std::string> played = session.takeSounds();
    std::ranges::copy(session.takeTunes(), std::back_inserter(played));
    return played;
}

// Each check uses up what was played: if two sounds came before `expect-sound` for the first, a
// second `expect-sound` straight after it finds nothing. The same goes for `expect-no-sound`,
// which passes trivially right after another look.
void expectSound(Session& session, Words& words, bool played) {
    const std::vector<std::string> heard = takePlayed(session);
    if ((std::ranges::find(heard, words.text()) != heard.end()) != played)
        throw Error("what was played since the last look was: {}", fmt::join(heard, " "));
}

// Without a file: no music plays.
void expectMusic(Session&, Words& words) {
    // Asks what is playing now, not what has started, so unlike the sound checks it can be
    // repeated.
    if (Audio::current().music() != (words.empty() ? std::string() : words.text()))
        throw Error("the music is \"{}\"", Audio::current().music());
}

void expectAsked(Session&, Words& words) {
    if (!tarnvale::ScreenRegistry::current().wasAskedFor(words.text()))
        throw Error("nothing has asked for that screen");
}

// Leaves out hidden and transparent nodes together with all below them. Children come in the order
// of the tree, so one with a negative z is printed after its parent although it is drawn before
// it.
void printTree(std::ostream& output, const Node& node, int depth) {
    if (!node.isVisible() || node.opacity() == 0)
        return;
    const auto [picture, text] = node.content();
    // The bounds are not cut to the screen, so the printed centre of a node may lie outside it.
    const Vec2 centre = node.boundsOnScreen().centre();
    output << std::string(std::size_t(depth) * 2, ' ') << node.className()
           << (node.name().empty() ? "" : " " + node.name()) << (picture.empty() ? "" : " <" + picture + ">")
           << (text.empty() ? "" : " \"" + text + "\"") << fmt::format(" ({:.0f}, {:.0f})\n", centre.x, centre.y);
    for (const Node* child : node.children())
        printTree(output, *child, depth + 1);
}

void printLabelFaults(Session& session, Words&) {
    for (const std::string& line : labelFaults(Director::current().scene()))
        session.output() << line << '\n';
}

} // namespace

// `date` changes the clock of the running game, and a later `restart` carries on from that time,
// because the session reads the clock before it ends the old game.
Commands watchCommands() {
    return {
        {"wait", [](Session& session, Words& words) { session.wait(words.seconds()); }},
        {"until", [](Session& session, Words& words) { waitFor(session, words, true); }},
        {"until-no", [](Session& session, Words& words) { waitFor(session, words, false); }},
        {"expect", expect},
        {"expect-no", expectNo},
        {"expect-sound", [](Session& session, Words& words) { expectSound(session, words, true); }},
        {"expect-no-sound", [](Session& session, Words& words) { expectSound(session, words, false); }},
        {"expect-music", expectMusic},
        {"expect-asked", expectAsked},
        {"tree", [](Session& session, Words&) { printTree(session.output(), Director::current().scene(), 0); }},
        {"label-faults", printLabelFaults},
        {"shot", [](Session& session, Words& words) { session.game().engine().draw().capture().save(words.text()); }},
        {"date", [](Session&, Words& words) { Clock::current().setLocalTime(LocalTime::parse(words.text())); }},
        {"restart", [](Session& session, Words&) { session.restart(); }},
    };
}

} // namespace playtest
