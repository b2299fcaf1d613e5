#pragma once

#include "engine/system/Service.h"
#include "native/rules/Price.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace tarnvale {

/// The reports of purchases and play. They go to a log beside the save and are sent nowhere.
class DPay : public engine::Service<DPay> {
public:
    /// A log that would pass this size becomes the old log, in place of the one before.
    static constexpr std::size_t kMaxLogSize = std::size_t{128} * 1024;

    explicit DPay(const std::filesystem::path& folder);

    /// The hub was entered.
    static void into();
    /// Silver was spent.
    static void onPurchase(std::string_view reason, int count, Amount silver);
    /// Goods were bought for money.
    static void pay(int yuan, int channel, std::string_view name, int count, Amount unitPrice);
    /// Silver was bought for money.
    static void pay(int yuan, int channel, Amount silver);
    static void levelsBegin(std::string_view level);
    static void levelsCompleted(std::string_view level);

    /// Appends the reports made since the last time. Any that cannot be written are dropped.
    void flush();

private:
    static void report(std::string_view text);

    std::filesystem::path log_;
    std::filesystem::path oldLog_;
    std::string pending_;
};

} // namespace tarnvale
