#pragma once

#include "engine/audio/Recording.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <thread>

namespace engine {

/// Keeps every recording that has been asked for, and loads the preloaded ones on a thread of its own.
class RecordingCache {
public:
    RecordingCache();

    void preload(const std::filesystem::path& file, Recording::Use use);
    /// The recording, ready to play; it does not wait its turn behind other preloads. Throws `Error`.
    Recording& require(const std::filesystem::path& file, Recording::Use use);

private:
    Recording& entry(const std::filesystem::path& file, Recording::Use use);
    void loadQueued(std::stop_token stop);

    std::map<std::pair<std::string, Recording::Use>, Recording> recordings_;
    std::mutex queueMutex_;
    std::condition_variable_any queued_;
    std::deque<Recording*> queue_;
    std::jthread loader_; ///< Last, so that it stops before what it uses goes.
};

} // namespace engine
