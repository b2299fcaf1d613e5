#pragma once

#include "engine/system/Service.h"
#include "engine/system/Time.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

/// A moment on the player's calendar and wall clock.
struct LocalTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    /// From "2026-03-02 09:00" or "2026-03-02 09:00:30". Throws `Error` for anything else.
    static LocalTime parse(std::string_view text);

    /// Days since 1970-01-01: consecutive dates have consecutive numbers.
    int dayNumber() const;
    bool operator==(const LocalTime&) const = default;
};

/// The game's only source of time. It follows the system, or is virtual: then it moves only when told to, and its
/// time zone is UTC.
class Clock : public Service<Clock> {
public:
    /// Follows the system, unless a moment is given to start a virtual clock at.
    explicit Clock(std::optional<LocalTime> virtualStart = std::nullopt);

    bool isVirtual() const { return virtualEpoch_.has_value(); }

    /// Time since the clock was made; never jumps, whatever happens to the wall clock.
    Seconds uptime() const;
    /// Whole seconds since 1970-01-01 UTC. The player can set this back.
    std::int64_t unixTime() const;
    LocalTime localTime() const;

    /// Lets time pass on a virtual clock.
    void advance(Seconds elapsed);
    /// Sets the date and time of a virtual clock.
    void setLocalTime(const LocalTime& time);

private:
    std::chrono::steady_clock::time_point start_;
    std::optional<Seconds> virtualEpoch_; ///< The wall time at an uptime of 0.
    Seconds virtualUptime_{};
};

} // namespace engine
