#pragma once

#include "native/rules/Table.h"

#include <map>
#include <string>

namespace tarnvale {

/// What a general on the hub has a line for, by the number of that line.
enum class Remark { WalkIn = 1, Victory, Defeat, NoProvender, LowSilver, LowCoins, LowProvender, LastProvender };
inline constexpr int kRemarkCount = int(Remark::LastProvender);

/// All that is said on the hub.
struct TownTalkLines {
    /// What three lines of the bubble hold, in characters.
    static constexpr int kLongest = 27;

    std::map<std::string, Table<std::string>, std::less<>> mainTownTalk; ///< By general id, then by `Remark`.
    Table<std::string> randomTalk;                                       ///< Tips, which any general may give.

    /// Throws `engine::Error`, naming the file.
    static TownTalkLines read();
};

} // namespace tarnvale
