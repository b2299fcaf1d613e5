/*
 * Runs a script by looking up each line's first word in one table of commands. All lines share the
 * same `Session`, so each acts on what the earlier ones left; a failure travels up as an exception
 * and ends the script.
 */
#include "playtest/Commands.h"

#include <istream>

namespace playtest {
namespace {

Commands allCommands() {
    Commands all;
    // `merge` keeps the entry already there, so for a repeated name the earlier group wins.
    for (Commands group : {inputCommands(), watchCommands(), saveCommands(), screenCommands()})
        all.merge(group);
    return all;
}

void runLine(const Commands& commands, Session& session, const std::string& line) {
    const std::size_t start = line.find_first_not_of(' ');
    if (start == std::string::npos || line[start] == '#')
        return;
    Words words(splitOutsideQuotes(line, ' '));
    const auto command = commands.find(words.raw());
    if (command == commands.end())
        throw engine::Error("there is no such command");
    command->second(session, words);
    // Commands take their words off the list, so any left are surplus: `release 10 20 5` fails on
    // the 5.
    if (!words.empty())
        throw engine::Error("{} is one argument too many", words.raw());
    session.throwIfFailed();
    session.output().flush();
}

} // namespace

bool runScript(Session& session, std::istream& script, std::string_view scriptName, std::ostream& errors) {
    const Commands commands = allCommands();
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            runLine(commands, session, line);
        } catch (const std::exception& failure) {
            errors << fmt::format("{}:{}: {}\n  {}\n", scriptName, number, line, failure.what());
            return false;
        }
    }
    return true;
}

} // namespace playtest
