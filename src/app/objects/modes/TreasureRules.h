// The rules of the two treasure draws: what a draw costs, which rows it gives, and the counters it keeps. Nothing
// here shows anything; the draw pages call these and show what they return.
#pragma once

#include "app/configs/Raffle.h"
#include "native/rules/Price.h"
#include "native/rules/Table.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnvale {

struct DrawCharge;

/// The rows of one draw, by their numbers in the pool, in the order drawn.
using Batch = std::vector<int>;

/// What sets one pool's draws apart from the other's.
struct TreasureRules {
    RaffleBand firstBand;                   ///< The first single draw ever gives one of these.
    std::optional<RaffleBand> firstTenLead; ///< The first ten-draw ever starts with one of these, then...
    std::optional<RaffleBand> firstTenNext; ///< ...one of these.
    int pityRow;
    int pityAt; ///< The counter from which the bonus may come.
    Amount betterRollAt;
    bool keepsGeneralsApart; ///< At most one general of each star in a batch.

    Amount singlePrice;
    Amount singleCounted; ///< What a paid single draw adds to the silver counted.
    Amount tenPrice;
    Amount perMissingTicket; ///< A ten-draw with too few tickets costs this for each one short.

    std::string_view dailyFreeKey; ///< Today's free draw for everyone; empty where there is none.
    std::string_view vipFreeKey;   ///< The VIP free draws used today.
    int (*vipFreeDraws)(int vip);  ///< How many a day a VIP level gives.

    std::string_view ticketKey;
    std::string_view ticketPrize; ///< The prize that is one more of this draw's tickets.
    std::string_view firstFreeKey;
    std::string_view firstSingleKey;
    std::string_view firstTenKey; ///< Empty where there is no first ten-draw guarantee.
    std::string_view pityKey;
    std::string_view spentKey;
};

/// The normal draw, from `raffleList`.
extern const TreasureRules kNormalTreasure;
/// The advanced draw, from `raffleAdvList`.
extern const TreasureRules kAdvancedTreasure;

/// A draw in progress on one page. The roll's range widens once enough silver was counted, and stays wide for as long
/// as the draw lives.
class TreasureDraw {
public:
    TreasureDraw(const TreasureRules& rules, const Table<RaffleRow>& pool) : rules_(rules), pool_(pool) {}

    const TreasureRules& rules() const { return rules_; }
    const Table<RaffleRow>& pool() const { return pool_; }
    int rollRange() const { return max_; }

    /// One pick, knowing the rows that the batch already holds.
    int mainRaffle(const Batch& batch);
    /// A single draw (1), with its first-time guarantee and the pity bonus, or a ten-draw (10): ten picks, or the
    /// first ten-draw's guarantees, and the pity bonus.
    Batch startRaffle(int count);
    /// The free draw's button: counts what it uses and draws.
    Batch free();
    /// A paid draw of 1 or 10: takes the silver and the tickets, draws, and only then counts the silver, so that the
    /// draw which reaches the better roll is still rolled on the range before it. Nothing when the silver is short.
    std::optional<Batch> pay(const DrawCharge& charge, int count);

    std::vector<RaffleRow> rows(const Batch& batch) const;

private:
    int rowOf(RaffleBand band);
    bool isGeneral(int number) const { return pool_.row(number).type == PrizeType::General; }
    /// The first-time guarantee: one row of the first band.
    int onceFirst();
    // The bands of the normal roll; from three stars on, a second general of a star in one batch is replaced.
    int oneStar();
    int twoStar();
    int threeStar(const Batch& batch);
    int fourStar(const Batch& batch);
    int fiveStar(const Batch& batch);
    Batch single();
    Batch ten();
    void pityTest(Batch& batch);

    const TreasureRules& rules_;
    const Table<RaffleRow>& pool_;
    int max_ = 1000;
};

/// Whether a free draw is left today on that side, for a player of that VIP level.
bool hasFreeDraw(const TreasureRules& rules, int vip);

/// How a draw is paid.
struct DrawCharge {
    std::int64_t ticketsLeft; ///< What the tickets become.
    Amount silver = 0;
    Amount counted = 0;   ///< Added to the silver counted for the better roll.
    std::string question; ///< Asked before a draw that costs silver.
};

DrawCharge singleCharge(const TreasureRules& rules, std::int64_t tickets);
DrawCharge tenCharge(const TreasureRules& rules, std::int64_t tickets);

/// Gives a row as a draw page does: a general gets one copy, whatever the row says, and only this draw's own ticket
/// counts among the tickets.
void grantDrawPrize(const TreasureRules& rules, const RaffleRow& prize);

} // namespace tarnvale
