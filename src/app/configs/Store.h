// The rows of what is sold and given: the shop, the reward centre, setting a gem, the VIP mail.
#pragma once

#include "native/db/MailData.h"
#include "native/rules/Price.h"

#include <string>

namespace tarnvale {

enum class StoreTab { Gifts = 1, Silver, Coins, Props };
enum class PaidIn { Yuan = 1, Silver };

/// One card of the shop.
struct StoreRow {
    std::string id; ///< Its frames are "<id>.png" and "<id>_name.png".
    std::string name;
    std::string info;
    Amount num = 1;
    Amount price = 0;
    int priceParams = 0; ///< Of a row paid in yuan: the number of its `Product`.
    StoreTab propType = StoreTab::Gifts;
    PaidIn type = PaidIn::Yuan;
    std::string prop; ///< The resource or gem delivered; empty for none.
};

/// One tab of the reward centre.
struct RewardPageRow {
    std::string className; ///< The page's module path.
    std::string id;
    std::string image;
    int index = 0; ///< Not the page's number, which is its row's.
    std::string name;
};

/// What setting a gem costs.
struct InlayPrice {
    Amount money = 0;
    Currency type = Currency::Coins;

    Price price() const { return {type, money}; }
};

/// The mail that brings a VIP level's package.
struct VipMailRow {
    std::string name;
    std::string des;
    MailTrigger trigger = MailTrigger::Vip1;
    std::string prop; ///< Attached besides the package; empty for none.
};

} // namespace tarnvale
