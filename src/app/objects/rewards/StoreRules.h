// What buying a good of the shop does to the save, apart from any screen.
#pragma once

#include "app/configs/Store.h"
#include "native/platform/Phone.h"

#include <optional>
#include <string>

namespace tarnvale {

enum class SilverPurchase {
    Short,     ///< Nothing was spent.
    Delivered, ///< Provender, added at once.
    Mailed,    ///< Waits in the mailbox.
};

/// Pays for a good priced in silver and delivers it.
SilverPurchase buyWithSilver(const StoreRow& row);

/// What the shop says before it spends money on a row.
std::string purchaseQuestion(const StoreRow& row);

/// The key of the first-purchase bonus that a row paid in yuan shows, if it shows one.
std::optional<std::string> firstBonusKey(const StoreRow& row);

/// Whether the row's buy button may be pressed now.
bool isOnSale(const StoreRow& row);
/// What a row that is not on sale writes on its button in place of the price: what the player has already.
std::string whyNotOnSale(const StoreRow& row);

/// Whether the platform's answer to a payment means that it went through on `system`.
bool paymentWentThrough(System system, const std::optional<std::string>& answer);

} // namespace tarnvale
