/*
 * Runs another program to its end and hands back what it printed. `run` spawns the child with its
 * output going to a file in the given folder, waits for it, then reads that file. Because the log
 * has a fixed name, two runs at once need different folders.
 */
#include "bake/audio/Program.h"

#include "engine/system/Error.h"
#include "engine/system/Files.h"

#include <cerrno>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

namespace bake::audio {

std::string Program::run(const std::vector<std::string>& arguments, const std::filesystem::path& folder) const {
    std::vector<std::string> words{name};
    words.insert(words.end(), arguments.begin(), arguments.end());
    // These pointers lead into the strings of `words`, which must therefore stay unchanged until
    // the spawn.
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    // An environment of its own, so that nobody's locale or settings (SOX_OPTS, LAMEOPT) change what is baked.
    std::string locale = "LC_ALL=C";
    char* const environment[] = {locale.data(), nullptr};

    const std::filesystem::path log = folder / "printed.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // The actions happen in the order added: standard output must already be the log before
    // standard error copies it, and a relative log path must be opened before the child changes
    // folder.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    pid_t child = 0;
    const int failure = posix_spawnp(&child, name, &actions, nullptr, argv.data(), environment);
    posix_spawn_file_actions_destroy(&actions);
    if (failure == ENOENT)
        throw engine::Error("{} is not installed; it comes with the package {}", name, package);
    if (failure != 0)
        throw engine::Error("cannot run {}: {}", name, std::generic_category().message(failure));

    int status = 0;
    // A signal may interrupt the wait while the child still runs, so EINTR means waiting again.
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            throw engine::Error("lost track of {}: {}", name, std::generic_category().message(errno));
    }
    std::string printed = engine::readFile(log);
    // A child killed by a signal has no exit status and counts as failed too.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw engine::Error("{} failed: {}", name, printed.substr(0, printed.find('\n')));
    return printed;
}

} // namespace bake::audio
