#pragma once

#include "engine/system/Error.h"

namespace tarnvale {

/// What can go wrong with the save.
enum class SaveTrouble {
    Restored,    ///< It was damaged; the game goes on from the last good copy.
    StartedAnew, ///< It was damaged and so was the copy; the game starts over.
    TooNew,      ///< A later version of the game wrote it.
    InUse,       ///< Another running game has it open.
    CannotOpen,  ///< Its folder cannot be read or written.
    CannotWrite, ///< The disk filled up or failed during play; writing is tried again.
};

/// What to tell the player.
std::string_view messageFor(SaveTrouble trouble);

/// The save cannot be used. `what()` is for developers, `messageFor(trouble())` for the player.
class SaveError : public engine::Error {
public:
    SaveError(SaveTrouble trouble, std::string_view detail) : Error("{}", detail), trouble_(trouble) {}

    SaveTrouble trouble() const { return trouble_; }

private:
    SaveTrouble trouble_;
};

} // namespace tarnvale
