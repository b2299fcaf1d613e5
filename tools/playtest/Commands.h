#pragma once

#include "playtest/Session.h"
#include "playtest/Words.h"

#include <map>

namespace playtest {

/// A command fails by throwing.
using Command = std::function<void(Session&, Words&)>;
using Commands = std::map<std::string, Command>;

/// tap, hold, drag, type, monkey and their like.
Commands inputCommands();
/// wait, until, expect, tree, shot, date, restart and their like.
Commands watchCommands();
/// player, veteran, set, check and state.
Commands saveCommands();
/// screens and open.
Commands screenCommands();

/// Creates the player, with every lesson of the guide behind him.
void createGuidedPlayer(const std::string& name);
/// Raises the player to the end of the game: the story won on every difficulty, everything owned at its cap and in
/// every slot, and balances too large to spend.
void raiseToVeteran();

/// Runs a script, one command a line. At the first failure it says on `errors` where and why, and returns false.
bool runScript(Session& session, std::istream& script, std::string_view scriptName, std::ostream& errors);

} // namespace playtest
