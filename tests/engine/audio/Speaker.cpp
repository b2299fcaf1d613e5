/*
 * Points SDL's disk driver at a named pipe and reads the samples back from it. A full pipe blocks
 * the device's writing and an empty one blocks `listen`, so the two keep pace without a clock.
 */
#include "Speaker.h"

#include "engine/system/Error.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <csignal>

namespace test {

Speaker::Speaker() {
    // Room for 1024 stereo frames, which keeps little sound waiting between the device and the
    // listener.
    constexpr int kPipeBytes = 4096;
    const auto file = folder_ / "speaker";
    mkfifo(file.c_str(), S_IRUSR | S_IWUSR);
    // Opened for both directions, as opening a pipe only for reading would wait here for a writer.
    pipe_ = open(file.c_str(), O_RDWR | O_CLOEXEC);
    if (pipe_ < 0 || fcntl(pipe_, F_SETPIPE_SZ, kPipeBytes) < 0)
        throw engine::Error("{}: cannot make a pipe", file.string());
    // Writing to the pipe after it is closed would otherwise end the whole program; now the write
    // just fails.
    std::signal(SIGPIPE, SIG_IGN);

    setenv("SDL_AUDIODRIVER", "disk", true);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), true);
    setenv("SDL_DISKAUDIODELAY", "0", true);
}

Speaker::~Speaker() {
    close(pipe_);
}

Samples Speaker::listen(int count) {
    Samples left(count);
    for (std::int16_t& sample : left) {
        // The device writes left and right in turn, 4 bytes a frame.
        std::array<std::int16_t, 2> frame;
        if (read(pipe_, frame.data(), sizeof frame) != sizeof frame)
            throw engine::Error("the speaker's pipe is broken");
        sample = frame[0];
    }
    return left;
}

} // namespace test
