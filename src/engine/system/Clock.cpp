/*
 * Tells the time from the system or, when virtual, from a counter that `advance` moves. Virtual
 * wall time is the epoch plus the uptime, so advancing moves both clocks, while setting the date
 * shifts the epoch and leaves the uptime alone.
 */
#include "engine/system/Clock.h"

#include "engine/system/Error.h"

#include <cmath>
#include <cstdio>
#include <ctime>

namespace engine {
namespace {

std::chrono::year_month_day dateOf(const LocalTime& time) {
    return std::chrono::year(time.year) / time.month / time.day;
}

} // namespace

LocalTime LocalTime::parse(std::string_view text) {
    LocalTime time;
    const int fields = std::sscanf(std::string(text).c_str(), "%4d-%2d-%2d %2d:%2d:%2d", &time.year, &time.month,
                                   &time.day, &time.hour, &time.minute, &time.second);
    const auto below = [](int value, int limit) { return value >= 0 && value < limit; };
    // Five fields suffice, as `second` then keeps its 0. The calendar check refuses days such as
    // 2026-02-30.
    if (fields < 5 || !dateOf(time).ok() || !below(time.hour, 24) || !below(time.minute, 60) || !below(time.second, 60))
        throw Error("\"{}\" is not a date and time such as \"2026-03-02 09:00\"", text);
    return time;
}

int LocalTime::dayNumber() const {
    return int(std::chrono::sys_days(dateOf(*this)).time_since_epoch().count());
}

Clock::Clock(std::optional<LocalTime> virtualStart) : start_(std::chrono::steady_clock::now()) {
    if (virtualStart) {
        // An epoch is what makes the clock virtual, and `setLocalTime` throws without one.
        virtualEpoch_ = 0s;
        setLocalTime(*virtualStart);
    }
}

Seconds Clock::uptime() const {
    return isVirtual() ? virtualUptime_ : Seconds(std::chrono::steady_clock::now() - start_);
}

std::int64_t Clock::unixTime() const {
    if (!isVirtual())
        return std::time(nullptr);
    // Sixty sixtieths must make a second.
    return std::int64_t(std::floor((*virtualEpoch_ + virtualUptime_).count() + 1e-5));
}

LocalTime Clock::localTime() const {
    const std::time_t now = unixTime();
    std::tm fields{};
    // The virtual epoch is built from calendar fields without a time zone, so only a UTC
    // conversion gives the same fields back.
    if (isVirtual())
        gmtime_r(&now, &fields);
    else
        localtime_r(&now, &fields);
    return {fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday, fields.tm_hour, fields.tm_min, fields.tm_sec};
}

void Clock::advance(Seconds elapsed) {
    if (!isVirtual())
        throw std::logic_error("only a virtual clock can be advanced");
    virtualUptime_ += elapsed;
}

void Clock::setLocalTime(const LocalTime& time) {
    if (!isVirtual())
        throw std::logic_error("only a virtual clock can be set");
    // Taking off the uptime makes the sum come out right: 1970-01-02 00:00 at an uptime of 90 s
    // gives an epoch of 86310, and 86310 + 90 = 86400.
    virtualEpoch_ = time.dayNumber() * 24.0h + time.hour * 1h + time.minute * 1min + time.second * 1s - virtualUptime_;
}

} // namespace engine
