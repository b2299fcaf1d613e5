#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tarnvale::StringObject {

struct SplitParams {
    std::string fontStr;
    float fontSize = 26;
    std::optional<float> limitLen; ///< The width of a line; 12 characters by default.
};

/// Cuts a speech into the lines in which it is typed out. A line ends with the character that makes it reach the
/// limit; the last is what remains, and may be empty.
std::vector<std::string> ConvertStrToList(const SplitParams& params);

} // namespace tarnvale::StringObject
