#pragma once

#include "app/configs/TownTalkLines.h"

#include <optional>

namespace tarnvale {

/// Chooses what the general on the hub says. One who has no lines of his own can only give tips.
class TownTalk {
public:
    explicit TownTalk(TownTalkLines lines = TownTalkLines::read()) : lines_(std::move(lines)) {}

    std::optional<std::string> line(std::string_view generalId, Remark remark) const;
    /// What is most on his mind: the last battle, which he mentions only once; what is running out; or else a tip.
    std::optional<std::string> nextLine(std::string_view generalId) const;

private:
    TownTalkLines lines_;
};

} // namespace tarnvale
