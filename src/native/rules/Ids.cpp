/*
 * Converts between level numbers and their ids, accepting only the exact spelling that levelIdOf
 * produces.
 */
#include "native/rules/Ids.h"

#include "native/rules/Limits.h"

#include <fmt/core.h>

#include <charconv>

namespace tarnvale {
namespace {

constexpr std::string_view kLevelPrefix = "GKA";

} // namespace

std::string levelIdOf(int levelNumber) {
    return fmt::format("{}{:03}", kLevelPrefix, levelNumber);
}

std::optional<int> levelNumberOf(std::string_view levelId) {
    if (!levelId.starts_with(kLevelPrefix))
        return std::nullopt;
    int number = 0;
    std::from_chars(levelId.data() + kLevelPrefix.size(), levelId.data() + levelId.size(), number);
    // Parsing alone would let "GKA12" or "GKA012x" pass as 12; writing the number out again
    // rejects both.
    if (number < 1 || number > kLevelCount || levelIdOf(number) != levelId)
        return std::nullopt;
    return number;
}

} // namespace tarnvale
