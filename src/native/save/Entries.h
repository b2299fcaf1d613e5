#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace tarnvale {

using SaveValue = std::variant<std::int64_t, std::string>;

/// All that a save holds: values under dotted keys, such as "player.coins".
using Entries = std::map<std::string, SaveValue, std::less<>>;

} // namespace tarnvale
