/*
 * Each draw advances one 64-bit state, so the same seed and calls repeat the same results; only
 * `freshSeed` asks the system.
 */
#include "engine/system/Random.h"

#include <random>

namespace engine {

// SplitMix64.
std::uint64_t RandomStream::next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int RandomStream::between(int low, int high) {
    if (high < low)
        throw std::logic_error("a random number is drawn from an empty range");
    // Widened before subtracting, so even the full `int` range cannot overflow; 3 to 5 gives a
    // count of 3.
    const auto count = std::uint64_t(std::int64_t(high) - low + 1);
    return int(low + std::int64_t(next() % count));
}

float RandomStream::uniform(float low, float high) {
    constexpr int kFloatBits = 24;
    // The top 24 bits fit a float exactly, so from 0 to 1 the largest result is 16777215/16777216.
    return low + (high - low) * (float(next() >> (64 - kFloatBits)) / float(1 << kFloatBits));
}

std::uint64_t Random::freshSeed() {
    std::random_device device;
    return std::uint64_t(device()) << 32 | device();
}

} // namespace engine
