#pragma once

#include <atomic>
#include <cstdint>

namespace engine {

/// The system's sound output, open for as long as this object lives.
class SoundDevice {
public:
    /// Throws `Error` when there is none.
    SoundDevice();
    ~SoundDevice();
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;

    /// How many buffers have been mixed. Sounds started at the same count begin on the same sample.
    std::uint64_t buffersMixed() const { return buffersMixed_; }

private:
    std::atomic<std::uint64_t> buffersMixed_ = 0;
};

} // namespace engine
