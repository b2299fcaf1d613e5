/*
 * Cuts text into words and reads them one by one as text or numbers. Each taker goes through
 * `raw`, the one place that moves on to the next word and notices a missing one.
 */
#include "playtest/Words.h"

#include "engine/system/Error.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace playtest {
namespace {

// The whole word has to be a number, so `3s` is refused. The test for finite values is needed
// because `from_chars` also accepts `inf` and `nan`.
std::optional<double> asNumber(std::string_view word) {
    double value = 0;
    const auto [end, failure] = std::from_chars(word.data(), word.data() + word.size(), value);
    const bool whole = failure == std::errc() && end == word.data() + word.size();
    return whole && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

} // namespace

// Starts with one empty piece so that there is always a last one to add to. With / as separator,
// `a/"b/c"/d` gives `a`, `"b/c"` and `d`.
std::vector<std::string> splitOutsideQuotes(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    bool quoted = false;
    for (const char character : text) {
        quoted ^= character == '"';
        if (character == separator && !quoted)
            pieces.emplace_back();
        else
            pieces.back() += character;
    }
    if (quoted)
        throw engine::Error("a quote is not closed");
    std::erase(pieces, "");
    return pieces;
}

// Looks at the next word without taking it, so a command can tell an optional number from what
// follows.
bool Words::nextIsNumber() const {
    return !empty() && asNumber(words_[next_]);
}

std::string Words::raw() {
    if (empty())
        throw engine::Error("an argument is missing");
    return words_[next_++];
}

std::string Words::text() {
    const std::string word = raw();
    return word.starts_with('"') && word.ends_with('"') ? word.substr(1, word.size() - 2) : word;
}

// The word is used up even when it is not a number.
double Words::number() {
    const std::string word = raw();
    if (const auto value = asNumber(word))
        return *value;
    throw engine::Error("{} is not a number", word);
}

} // namespace playtest
