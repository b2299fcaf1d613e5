/*
 * Holds the shop's rules apart from its cards: charging silver and delivering the good, wording
 * the question, and telling from the save whether a bonus or a good is still to be had. Except for
 * the silver purchase, these functions change nothing.
 */
#include "app/objects/rewards/StoreRules.h"

#include "app/common/Currencies.h"
#include "app/common/Purchases.h"
#include "app/common/Services.h"
#include "native/rules/Ids.h"

#include <fmt/core.h>

namespace tarnvale {

SilverPurchase buyWithSilver(const StoreRow& row) {
    // The charge and the delivery happen in the same frame, and the delivery only if the charge went through.
    if (!consumption(Currency::Silver, row.price, row.name))
        return SilverPurchase::Short;
    // Provender goes straight to the player's stock; other goods wait in a mail that carries the
    // item and its number.
    if (row.prop == KProps_ID_Provender) {
        addProvender(row.num);
        return SilverPurchase::Delivered;
    }
    db().createMail({.title = row.name, .content = row.info, .item = row.prop, .num = row.num});
    return SilverPurchase::Mailed;
}

std::string purchaseQuestion(const StoreRow& row) {
    const char* unit = row.type == PaidIn::Silver ? "元宝购买" : "元人民币购买";
    return fmt::format("是否确定花费{}{}{}?", row.price, unit, row.name);
}

std::optional<std::string> firstBonusKey(const StoreRow& row) {
    // The type is tested first, so priceParams is read as a Product only for goods priced in yuan.
    if (row.type != PaidIn::Yuan)
        return std::nullopt;
    switch (Product(row.priceParams)) {
    case Product::SmallSilverPack:
    case Product::MiddleSilverPack:
    case Product::LargeSilverPack:
    case Product::VitalityPack: return fmt::format("{}{}", kFirstDoubleKey, row.priceParams);
    default: return std::nullopt;
    }
}

bool isOnSale(const StoreRow& row) {
    if (row.type != PaidIn::Yuan)
        return true;
    switch (Product(row.priceParams)) {
    case Product::Vip: return player().getVip() < 1;
    case Product::VitalityPack: return !prefs().getBool(VITALITYKING);
    default: return true;
    }
}

std::string whyNotOnSale(const StoreRow& row) {
    if (isOnSale(row))
        return {};
    if (Product(row.priceParams) == Product::Vip)
        return fmt::format("已是VIP{}", player().getVip());
    // Only the VIP and vitality products can be off sale, so this is the vitality case. Another
    // such product in isOnSale needs its own text here.
    return "体力无限";
}

bool paymentWentThrough(System system, const std::optional<std::string>& answer) {
    if (!answer)
        return system == System::Ios;
    return *answer == PlatformBridge::kSuccess;
}

} // namespace tarnvale
