/*
 * Rolls raffle prizes for a normal and an advanced draw, whose differences sit in two
 * TreasureRules tables. singleCharge and tenCharge work out tickets, silver and the question; pay
 * settles such a charge and then rolls, while free uses up a free draw and rolls. The result is a
 * Batch of row numbers, which rows turns into prizes for grantDrawPrize. Counters for pity,
 * spending and first draws are kept in prefs and steer later draws.
 */
#include "app/objects/modes/TreasureRules.h"

#include "app/common/Currencies.h"
#include "app/common/Services.h"

#include <algorithm>
#include <fmt/format.h>

namespace tarnvale {
namespace {

constexpr int kTenDraw = 10;

// The normal roll, out of 1000: one star to 500, two to 820, three to 920, four to 970, five above.
constexpr int kOneStarTop = 500;
// Each limit belongs to its own band, so two stars take 501 to 820: 320 numbers in 1000, or 32%.
constexpr int kTwoStarTop = 820;
constexpr int kThreeStarTop = 920;
constexpr int kFourStarTop = 970;
// The advanced roll: the low band to 200, the middle to 800, the generals above.
constexpr int kAdvLowTop = 200;
constexpr int kAdvMiddleTop = 800;

int normalVipFreeDraws(int vip) {
    return vip >= 1 ? 2 : 0;
}

// One for each VIP level up to three: level 2 gives 2, level 5 gives 3.
int advancedVipFreeDraws(int vip) {
    return std::clamp(vip, 0, 3);
}

bool holdsGeneral(const Table<RaffleRow>& pool, const Batch& batch, int star) {
    return std::ranges::any_of(batch, [&](int number) {
        const RaffleRow& row = pool.row(number);
        return row.star == star && row.type == PrizeType::General;
    });
}

} // namespace

const TreasureRules kNormalTreasure{
    .firstBand = kThreeStarGeneralsBand,
    .firstTenLead = kFourStarGeneralsBand,
    .firstTenNext = kBestGemsBand,
    .pityRow = kPityRow,
    .pityAt = 20,
    .betterRollAt = 500,
    .keepsGeneralsApart = true,
    .singlePrice = 50,
    .singleCounted = 50,
    .tenPrice = 450,
    .perMissingTicket = 45,
    .dailyFreeKey = kFreeDrawKey,
    .vipFreeKey = vipPuTong,
    .vipFreeDraws = normalVipFreeDraws,
    .ticketKey = kRaffleTicketKey,
    .ticketPrize = kPrizeTicket,
    .firstFreeKey = "onceDayFirstTreasure",
    .firstSingleKey = "firstOraffleTicket",
    .firstTenKey = "firstTraffleTicket",
    .pityKey = "raffleTicketNum",
    .spentKey = "goldNum",
};

// An empty firstTenKey turns off the special first ten, so ten never reads the two bands left as
// nullopt.
const TreasureRules kAdvancedTreasure{
    .firstBand = kAdvGeneralsBand,
    .firstTenLead = std::nullopt,
    .firstTenNext = std::nullopt,
    .pityRow = kAdvPityRow,
    .pityAt = 10,
    .betterRollAt = 5000,
    .keepsGeneralsApart = false,
    .singlePrice = 250,
    .singleCounted = 20,
    .tenPrice = 2300,
    .perMissingTicket = 230,
    .dailyFreeKey = {},
    .vipFreeKey = vipGaoJi,
    .vipFreeDraws = advancedVipFreeDraws,
    .ticketKey = kRaffleTicketAdvKey,
    .ticketPrize = kPrizeTicketAdv,
    .firstFreeKey = "onceDayFirstTreasureAdv",
    .firstSingleKey = "firstOraffleTicketAdv",
    .firstTenKey = {},
    .pityKey = "raffleTicketNumAdv",
    .spentKey = "goldNumAdv",
};

int TreasureDraw::rowOf(RaffleBand band) {
    return dice().between(band.first, band.last);
}

int TreasureDraw::onceFirst() {
    return rowOf(rules_.firstBand);
}

int TreasureDraw::oneStar() {
    return rowOf(kOneStarBand);
}

int TreasureDraw::twoStar() {
    return rowOf(kTwoStarBand);
}

int TreasureDraw::threeStar(const Batch& batch) {
    const int number = rowOf(kThreeStarBand);
    return isGeneral(number) && holdsGeneral(pool_, batch, 3) ? kThreeStarStandInBand.first : number;
}

int TreasureDraw::fourStar(const Batch& batch) {
    const int number = rowOf(kFourStarBand);
    if (!isGeneral(number))
        return number;
    prefs().setInteger(rules_.pityKey, 0);
    return holdsGeneral(pool_, batch, 4) ? rowOf(kFourStarStandInBand) : number;
}

int TreasureDraw::fiveStar(const Batch& batch) {
    const int number = rowOf(kFiveStarBand);
    return isGeneral(number) && holdsGeneral(pool_, batch, 5) ? rowOf(kBestGemsBand) : number;
}

int TreasureDraw::mainRaffle(const Batch& batch) {
    // Once enough has been spent the roll goes up to 1001, so in the normal draw five stars take
    // 971 to 1001, or 31 numbers.
    if (prefs().getInteger(rules_.spentKey) >= rules_.betterRollAt)
        max_ = 1001;
    const int roll = dice().between(1, max_);

    // The advanced draw has three bands and does not look at the batch, so its generals can
    // repeat.
    if (!rules_.keepsGeneralsApart) {
        if (roll <= kAdvLowTop)
            return rowOf(kAdvLowBand);
        if (roll <= kAdvMiddleTop)
            return rowOf(kAdvMiddleBand);
        const int number = rowOf(kAdvGeneralsBand);
        if (isGeneral(number))
            prefs().setInteger(rules_.pityKey, 0);
        return number;
    }

    if (roll <= kOneStarTop)
        return oneStar();
    if (roll <= kTwoStarTop)
        return twoStar();
    if (roll <= kThreeStarTop)
        return threeStar(batch);
    if (roll <= kFourStarTop)
        return fourStar(batch);
    return fiveStar(batch);
}

void TreasureDraw::pityTest(Batch& batch) {
    // The pity row comes on top of the batch, so a single draw gives two prizes and a ten gives
    // eleven. When the coin flip fails the counter is kept, and the next draw that tests it may
    // flip again.
    if (prefs().getInteger(rules_.pityKey) >= rules_.pityAt && dice().between(1, 2) == 1) {
        batch.push_back(rules_.pityRow);
        prefs().setInteger(rules_.pityKey, 0);
    }
}

Batch TreasureDraw::single() {
    Batch batch;
    if (prefs().getBool(rules_.firstSingleKey, true)) {
        batch.push_back(onceFirst());
        prefs().setBool(rules_.firstSingleKey, false);
    } else {
        batch.push_back(mainRaffle(batch));
        pityTest(batch);
    }
    // Added after pityTest, so the test counts only earlier draws, and a draw that resets the
    // counter leaves it at 1.
    prefs().addInteger(rules_.pityKey, 1);
    return batch;
}

Batch TreasureDraw::ten() {
    Batch batch;
    const bool first = !rules_.firstTenKey.empty() && prefs().getBool(rules_.firstTenKey, true);
    if (first) {
        batch.push_back(rowOf(*rules_.firstTenLead));
        batch.push_back(rowOf(*rules_.firstTenNext));
        prefs().setBool(rules_.firstTenKey, false);
    }
    // On the first ten two places are already filled and eight are left to roll. Each roll is
    // given the batch so far, which is how a second general of the same stars is noticed.
    while (int(batch.size()) < kTenDraw)
        batch.push_back(mainRaffle(batch));
    if (!first)
        pityTest(batch);
    prefs().addInteger(rules_.pityKey, kTenDraw);
    return batch;
}

Batch TreasureDraw::free() {
    // Nothing here checks that a free draw is left, so hasFreeDraw must have said so before. The
    // daily draw is used up ahead of the VIP ones.
    if (!rules_.dailyFreeKey.empty() && prefs().getBool(rules_.dailyFreeKey, true))
        prefs().setBool(rules_.dailyFreeKey, false);
    else
        prefs().addInteger(rules_.vipFreeKey, 1);
    if (prefs().getBool(rules_.firstFreeKey, true)) {
        prefs().setBool(rules_.firstFreeKey, false);
        // This way round single leaves the pity counter as it was.
        return {onceFirst()};
    }
    return single();
}

std::optional<Batch> TreasureDraw::pay(const DrawCharge& charge, int count) {
    // Silver goes first: if spend fails, the tickets and counters stay untouched.
    if (charge.silver > 0 && !spend({Currency::Silver, charge.silver}))
        return std::nullopt;
    prefs().setInteger(rules_.ticketKey, charge.ticketsLeft);
    Batch batch = startRaffle(count);
    // Counted after the rolls, so this payment can improve only later draws.
    prefs().addInteger(rules_.spentKey, charge.counted);
    return batch;
}

Batch TreasureDraw::startRaffle(int count) {
    return count == kTenDraw ? ten() : single();
}

std::vector<RaffleRow> TreasureDraw::rows(const Batch& batch) const {
    std::vector<RaffleRow> rows;
    for (const int number : batch)
        rows.push_back(pool_.row(number));
    return rows;
}

bool hasFreeDraw(const TreasureRules& rules, int vip) {
    if (!rules.dailyFreeKey.empty() && prefs().getBool(rules.dailyFreeKey, true))
        return true;
    return prefs().getInteger(rules.vipFreeKey) < rules.vipFreeDraws(vip);
}

DrawCharge singleCharge(const TreasureRules& rules, std::int64_t tickets) {
    if (tickets >= 1)
        return {.ticketsLeft = tickets - 1};
    return {.ticketsLeft = tickets,
            .silver = rules.singlePrice,
            .counted = rules.singleCounted,
            .question = fmt::format("是否花{}元宝抽奖", rules.singlePrice)};
}

DrawCharge tenCharge(const TreasureRules& rules, std::int64_t tickets) {
    if (tickets > kTenDraw)
        return {.ticketsLeft = tickets - kTenDraw};
    if (tickets >= 1) {
        // With 4 tickets in the normal draw this is 6 * 45 = 270. In both tables ten missing
        // tickets would cost exactly tenPrice, as 10 * 45 = 450 and 10 * 230 = 2300.
        const Amount cost = (kTenDraw - tickets) * rules.perMissingTicket;
        return {.ticketsLeft = 0,
                .silver = cost,
                .counted = cost,
                .question = fmt::format("当时拥有{}张抽奖券，如抽取十次需另外花费{}的元宝数", tickets, cost)};
    }
    return {.ticketsLeft = 0,
            .silver = rules.tenPrice,
            .counted = rules.tenPrice,
            .question = fmt::format("是否花{}元宝抽十次奖", rules.tenPrice)};
}

void grantDrawPrize(const TreasureRules& rules, const RaffleRow& prize) {
    if (prize.type == PrizeType::Item && (prize.id == kPrizeTicket || prize.id == kPrizeTicketAdv)) {
        if (prize.id == rules.ticketPrize)
            prefs().addInteger(rules.ticketKey, 1);
        return;
    }
    // prize is const, so the number is changed in a copy; a general is granted once, whatever num
    // its row holds.
    RaffleRow granted = prize;
    if (granted.type == PrizeType::General)
        granted.num = 1;
    grantPrize(granted);
}

} // namespace tarnvale
