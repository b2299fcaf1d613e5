/*
 * Turns purchases and play events into lines stamped with the local time. The static reporters
 * pass their text to report, which only adds to a buffer in memory; flush moves that buffer to the
 * log and first sets aside a log that would grow too large.
 */
#include "native/platform/DPay.h"

#include "engine/system/Clock.h"

#include <fmt/format.h>

#include <fstream>
#include <utility>

namespace tarnvale {

DPay::DPay(const std::filesystem::path& folder) : log_(folder / "reports.log"), oldLog_(folder / "reports.old.log") {}

void DPay::into() {
    report("into");
}

void DPay::onPurchase(std::string_view reason, int count, Amount silver) {
    // {:?} quotes the text and escapes line breaks, which keeps a report on one line.
    report(fmt::format("onPurchase {:?} count={} silver={}", reason, count, silver));
}

void DPay::pay(int yuan, int channel, std::string_view name, int count, Amount unitPrice) {
    report(fmt::format("pay yuan={} channel={} {:?} count={} price={}", yuan, channel, name, count, unitPrice));
}

void DPay::pay(int yuan, int channel, Amount silver) {
    report(fmt::format("pay yuan={} channel={} silver={}", yuan, channel, silver));
}

void DPay::levelsBegin(std::string_view level) {
    report(fmt::format("levelsBegin {:?}", level));
}

void DPay::levelsCompleted(std::string_view level) {
    report(fmt::format("levelsCompleted {:?}", level));
}

void DPay::report(std::string_view text) {
    const engine::LocalTime now = engine::Clock::current().localTime();
    const std::string line = fmt::format("{}-{:02}-{:02} {:02}:{:02}:{:02} {}\n", now.year, now.month, now.day,
                                         now.hour, now.minute, now.second, text);
    std::string& pending = current().pending_;
    if (pending.size() + line.size() <= kMaxLogSize)
        pending += line;
}

void DPay::flush() {
    if (pending_.empty())
        return;
    // Emptied before the files are touched, so lines that fail to be written are not tried again.
    const std::string lines = std::exchange(pending_, {});
    std::error_code failure;
    // A missing log sets `failure` and skips the renaming. With 131000 bytes on disk and 100
    // pending, 131100 passes 131072 and the log is moved.
    if (const auto size = file_size(log_, failure); !failure && size + lines.size() > kMaxLogSize) {
        rename(log_, oldLog_, failure);
        if (failure)
            return;
    }
    std::ofstream(log_, std::ios::app | std::ios::binary) << lines;
}

} // namespace tarnvale
