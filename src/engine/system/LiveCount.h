#pragma once

#include <atomic>
#include <cstddef>

namespace engine {

/// Counts the objects of `Counted` that exist, as a member of each: a leak shows as a count that only grows.
template <class Counted>
class LiveCount {
public:
    LiveCount() { live_.fetch_add(1, std::memory_order_relaxed); }
    LiveCount(const LiveCount&) : LiveCount() {}
    LiveCount& operator=(const LiveCount&) = default;
    ~LiveCount() { live_.fetch_sub(1, std::memory_order_relaxed); }

    static std::size_t now() { return live_.load(std::memory_order_relaxed); }

private:
    inline static std::atomic<std::size_t> live_{0};
};

} // namespace engine
