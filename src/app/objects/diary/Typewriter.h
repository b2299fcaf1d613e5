// Texts that appear a character at a time, as if being written.
#pragma once

#include "app/common/Ui.h"

namespace tarnvale {

/// The time between two characters.
inline constexpr Seconds kTypingStep = 0.01s;

/// The `count` characters of UTF-8 `text` that begin at character `first`, from 1; the rest of the text when it has
/// fewer. A character's length is read from its first byte alone.
std::string utf8str(std::string_view text, int first, int count);
/// The number of characters, counted as `utf8str` counts them.
int utf8Length(std::string_view text);

/// Writes `text` into `label` a character at a time, laid out as the whole of it from the start, then calls `done`.
/// The writing is a timer of the label's.
void typeText(Label& label, const std::string& text, std::function<void()> done);

/// The labels "Text_1" to "Text_4" of a leaf, those that it has, in order.
std::vector<Handle<Label>> leafTexts(const Node& leaf);

/// The tag of a text that has a spoken line.
inline constexpr int kSpokenTag = 3389;
/// The spoken line of text `text` on page `page` of the story `storyId`.
std::string spokenLine(std::string_view storyId, int page, int text);

} // namespace tarnvale
