#pragma once

#include <string>
#include <vector>

namespace engine {

/// Splits `text` at its newlines and wherever a line would grow wider than `width` (0 for no limit). No line starts
/// with closing punctuation or ends with opening punctuation, and Latin words and numbers stay whole if they fit.
/// A paragraph does not end with one character and its punctuation alone on a line.
std::vector<std::u32string> breakLines(std::u32string_view text, float fontSize, float width);

} // namespace engine
