// Spending and granting. None of these redraws a screen.
//
// Charge at the moment of granting, in the same frame, and grant only if the charge went through:
//
//     if (consumption(price, "buy " + id))
//         troop.setOpen(true);
#pragma once

#include "app/configs/Raffle.h"
#include "native/rules/EconomyRows.h"

namespace tarnvale {

/// Takes the price from the balance as it is now, or takes nothing; returns whether it was paid. Silver counts
/// towards the tasks, and is reported if there is a `reason`.
[[nodiscard]] bool consumption(Price price, std::string_view reason = {});
[[nodiscard]] inline bool consumption(Currency currencyType, Amount amount, std::string_view reason = {}) {
    return consumption({currencyType, amount}, reason);
}
/// The same, neither counted nor reported.
[[nodiscard]] bool spend(Price price);

// No cap applies to any of these.
void addCoins(Amount amount);
void addSilver(Amount amount);
void addProvender(Amount amount);
void addVitality(Amount amount);
/// Leaves any level-up pending.
void addExp(Amount amount);
/// Also takes the id of any other item.
void addGem(std::string_view id, Amount count);
void addRaffleTicket(Amount count);
void addRaffleTicketAdv(Amount count);
/// Experience, coins and silver at once, with any level-up.
void Rewards(const Payout& payout);

/// The most coins or silver that a screen shows; more reads the same.
constexpr Amount kMostMoneyShown = 99999999;
/// Coins or silver as every screen shows them: in full below ten thousand, then in whole 万, at most "9999万".
std::string moneyText(Amount held);

/// "铜钱" or "元宝".
inline std::string_view currencyWord(Currency currency) {
    return currency == Currency::Silver ? "元宝" : "铜钱";
}
/// The frame of a currency's icon: the ingot "UI_goldicon.png" for silver, the coin for coins.
inline std::string_view currencyIcon(Currency currency) {
    return currency == Currency::Silver ? "UI_goldicon.png" : "UI_silvericon.png";
}

/// A piece that is owned already becomes 100 silver.
void openEquip(std::string_view id);
/// The general whom the generals screen lists first while the first queue is empty, and from this level on recruits
/// for nothing as it opens.
inline constexpr std::string_view kHeadGeneral = "GW055";
inline constexpr int kFreeGeneralLevel = 2;
/// The first copy of a locked general recruits him; every other is a card. An id that is no general's gives nothing.
void openGreatSoldier(std::string_view id, Amount count = 1);
/// Teaches the skill at `level`, or raises it to that.
void openSkill(std::string_view id, int level);

/// Gives what a row of either draw pool names.
void grantPrize(const RaffleRow& prize);

} // namespace tarnvale
