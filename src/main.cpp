/*
 * Runs the game's steps in the main loop until it has ended and turns the outcome into the exit
 * code. The log sink is made outside the try block, so it outlives the game and still takes what
 * is logged while that is destroyed.
 */
#include "Game.h"
#include "config.h"
#include "engine/MainLoop.h"
#include "engine/system/LargePages.h"

#include <SDL_filesystem.h>

#include <cstdio>

namespace {

using namespace engine;

std::filesystem::path userDataFolder() {
    // SDL allocates this string, so `SDL_free` releases it, after the returned path has copied it.
    const std::unique_ptr<char, void (*)(void*)> folder(SDL_GetPrefPath("", "tarnvale"), SDL_free);
    if (!folder)
        throw Error("there is no folder to keep the save in: is HOME set and writable?");
    return folder.get();
}

} // namespace

int main(int /*argc*/, char** argv) {
    restartWithLargePages(argv);
    const log::Sink output([](log::Level level, const std::string& message) {
        if (level <= tarnvale::config::kOutputLevel)
            log::print(level, message);
    });
    try {
        tarnvale::Game game({.saveFolder = userDataFolder()});
        MainLoop(game.engine(), tarnvale::config::kShowFrameRate).run([&](Seconds elapsed) {
            game.step(elapsed);
            return !game.hasEnded();
        });
        // Asked while `game` still exists: it is destroyed only after this value is worked out.
        return tarnvale::Native::running() ? 0 : 1;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "tarnvale: %s\n", failure.what());
        return 1;
    }
}
