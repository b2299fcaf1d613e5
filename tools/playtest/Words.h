#pragma once

#include "engine/system/Time.h"

#include <string>
#include <string_view>
#include <vector>

namespace playtest {

/// Cuts `text` at each `separator` that is not inside double quotes. The quotes are kept; empty pieces are not.
std::vector<std::string> splitOutsideQuotes(std::string_view text, char separator);

/// The arguments of a command, taken one after another. Each taker throws `engine::Error` when the next word is
/// missing or not of its kind.
class Words {
public:
    explicit Words(std::vector<std::string> words) : words_(std::move(words)) {}

    bool empty() const { return next_ == words_.size(); }
    bool nextIsNumber() const;

    /// As it was written, with its quotes.
    std::string raw();
    /// Without its quotes.
    std::string text();
    double number();
    int integer() { return int(number()); }
    engine::Seconds seconds() { return engine::Seconds(number()); }

private:
    std::vector<std::string> words_;
    std::size_t next_ = 0;
};

} // namespace playtest
