// What the generals say of their provender.
#pragma once

#include <string>

namespace tarnvale {

enum class Sex { Boy, Girl };

/// The line for one stretch of fullness.
struct ForageTalkRow {
    /// Both ends included.
    struct Range {
        int bottom = 0;
        int top = 0;
    };

    std::string talk;
    Range percentRange;
};

/// A line in a general's mouth.
struct GeneralTalk {
    double manPercent = 0.7;
    std::string monsterId;
    std::string talk;
};

} // namespace tarnvale
