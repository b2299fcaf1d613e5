#pragma once

#include "engine/system/TemporaryFolder.h"

#include <cstdint>
#include <vector>

namespace test {

using Samples = std::vector<std::int16_t>;

/// Takes the place of the sound device for the next `Audio` that is made, and lets a test listen to what it plays.
/// The device writes into a pipe, so it plays only as fast as the test listens and no test depends on real time.
/// Destroy it before that `Audio`, which cannot close while it waits to be heard.
class Speaker {
public:
    static constexpr int kRate = 44100;
    /// More samples than can be on their way from the mixer to the listener.
    static constexpr int kLatency = 8192;

    Speaker();
    ~Speaker();

    /// The next `count` samples of the left channel.
    Samples listen(int count);

private:
    engine::TemporaryFolder folder_;
    int pipe_;
};

} // namespace test
