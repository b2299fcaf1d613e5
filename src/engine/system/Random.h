#pragma once

#include "engine/system/Service.h"

#include <cstdint>
#include <iterator>
#include <utility>

namespace engine {

/// A sequence of random numbers that depends on its seed alone, on every compiler.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next();
    /// A whole number from `low` to `high`, both included.
    int between(int low, int high);
    /// A number from `low` up to `high`.
    float uniform(float low = 0, float high = 1);
    bool chance(float probability) { return uniform() < probability; }

    /// One of `items`, which must not be empty.
    template <class Range>
    const auto& pick(const Range& items) {
        return *std::next(std::begin(items), between(0, int(std::size(items)) - 1));
    }

    template <class Range>
    void shuffle(Range& items) {
        for (int last = int(std::size(items)) - 1; last > 0; --last)
            std::swap(items[last], items[between(0, last)]);
    }

    /// A stream of its own for something that draws every frame, so that the frame rate cannot change the luck of
    /// everything else.
    RandomStream fork() { return RandomStream(next()); }

private:
    std::uint64_t state_;
};

/// The game's only source of chance.
class Random : public Service<Random>, public RandomStream {
public:
    explicit Random(std::uint64_t seed) : RandomStream(seed) {}

    /// A seed that differs from run to run.
    static std::uint64_t freshSeed();
};

} // namespace engine
