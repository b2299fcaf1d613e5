/*
 * Looks up each price in the current tables and pairs it with the currency it is paid in. Most
 * prices for raising something go through rowOrLast, which supplies the repeated price at the top.
 */
#include "native/db/DPriceData.h"

#include "native/rules/Limits.h"
#include "native/tables/Tables.h"

namespace tarnvale {
namespace {

const PriceList& prices() {
    return Tables::current().prices;
}

const GeneralPrices& pricesFor(int star) {
    // Rows count from 1, so the lowest star reads row 1 and the next star row 2.
    return prices().generals.row(star - kMinGeneralStar + 1);
}

Amount rowOrLast(const Table<Amount>& amounts, int number) {
    // Only the upper end is limited: with 10 rows, number 12 reads row 10. A number below 1 is
    // passed on as it is, so callers must count from 1.
    return amounts.row(std::min(number, amounts.size()));
}

} // namespace

Price DPriceData::equipBuy() {
    return {Currency::Silver, prices().equipBuy};
}

Price DPriceData::equipStrengthen(int level) {
    return {Currency::Coins, rowOrLast(prices().equipStrengthen, level)};
}

Price DPriceData::skillAddSlot() {
    return {Currency::Silver, prices().skillAddSlot};
}

Price DPriceData::skillUpgrade(int level) {
    return {Currency::Coins, rowOrLast(prices().skillUpgrade, level)};
}

Price DPriceData::soldierBuy() {
    return {Currency::Silver, prices().soldierBuy};
}

Price DPriceData::soldierAddSlot() {
    return {Currency::Silver, prices().soldierAddSlot};
}

Price DPriceData::soldierUpgrade(int strengthen, int tier) {
    // Strengthening counts from 0, unlike levels, hence the 1 added: an unstrengthened troop reads
    // row 1 of its tier.
    return {Currency::Coins, rowOrLast(prices().soldierUpgrade.row(tier), strengthen + 1)};
}

Price DPriceData::soldierVariation(int tier) {
    return {Currency::Silver, prices().soldierVariation.row(tier)};
}

Price DPriceData::greatSoldierBuy(int star) {
    return {Currency::Silver, pricesFor(star).buy};
}

Price DPriceData::greatSoldierUpdatePrice(int star, int level) {
    return {Currency::Coins, rowOrLast(pricesFor(star).levels, level)};
}

Amount DPriceData::greatSoldierStepPrice(int star, int step) {
    return rowOrLast(pricesFor(star).steps, step);
}

} // namespace tarnvale
