/*
 * Keeps one recording per file and use, and loads queued ones on a background thread. `require`
 * reaches the map without a lock, so it and `preload` belong on one thread; the loader sees only
 * pointers, which stay valid as a `std::map` grows.
 */
#include "engine/audio/RecordingCache.h"

#include <SDL_thread.h>

namespace engine {

RecordingCache::RecordingCache() : loader_([this](std::stop_token stop) { loadQueued(stop); }) {}

void RecordingCache::preload(const std::filesystem::path& file, Recording::Use use) {
    const std::lock_guard lock(queueMutex_);
    queue_.push_back(&entry(file, use));
    queued_.notify_one();
}

Recording& RecordingCache::require(const std::filesystem::path& file, Recording::Use use) {
    Recording& recording = entry(file, use);
    recording.require();
    return recording;
}

Recording& RecordingCache::entry(const std::filesystem::path& file, Recording::Use use) {
    return recordings_.try_emplace({file.string(), use}, file, use).first->second;
}

void RecordingCache::loadQueued(std::stop_token stop) {
    std::unique_lock lock(queueMutex_);
    // On a stop request `wait` still returns true if the queue has entries, hence the second test.
    while (queued_.wait(lock, stop, [this] { return !queue_.empty(); }) && !stop.stop_requested()) {
        Recording* next = queue_.front();
        queue_.pop_front();
        // Decoding runs unlocked so that `preload` need not wait for it.
        lock.unlock();
        next->load();
        lock.lock();
    }
    // SDL frees what it keeps for a thread only when it started that thread itself.
    SDL_TLSCleanup();
}

} // namespace engine
