#pragma once

#include <string>

namespace tarnvale {

/// The `part`-th number, from 1, of the game's version; "0" when it has fewer.
std::string getVersion(int part);

/// Whether this is the reduced first package, which offers the update in place of most of the game.
inline bool isFistVersion() {
    return getVersion(2) == "0";
}

} // namespace tarnvale
