/*
 * Checks the drawing rules of the normal and advanced treasure pools: how often each band comes
 * up, first-draw guarantees, the pity counter, charges, free draws and the granting of prizes. A
 * TreasureDraw is built from a set of rules and a prize table, while counters, flags and tickets
 * live in the preferences. Tests therefore set preferences, draw, and read the preferences back.
 * Because draws are random, the tests either repeat them many times, accept every permitted
 * outcome, or fix the seed.
 */
#include "app/objects/modes/TreasureRules.h"
#include "app/configs/GameTables.h"
#include "support/game/GameTest.h"

#include <map>

namespace tarnvale {
namespace {

class TreasureRulesTest : public test::GameTest {
protected:
    TreasureRulesTest() { startOnEmptyScene(); }

    // Builds a new draw on each call. Progress still carries over between calls because it is
    // stored in the preferences.
    static TreasureDraw normal() { return {kNormalTreasure, tables().raffleList}; }
    static TreasureDraw advanced() { return {kAdvancedTreasure, tables().raffleAdvList}; }

    /// The share of single picks, into an empty batch each, that fall in each band.
    static std::vector<double> bandShares(TreasureDraw& draw, const std::vector<RaffleBand>& bands, int picks) {
        // Bands include both their first and last row. A row outside every given band is counted
        // nowhere, so the shares add up to 1 only if the bands cover the whole pool.
        std::vector<double> shares(bands.size());
        for (int count = 0; count < picks; ++count) {
            const int row = draw.mainRaffle({});
            for (std::size_t band = 0; band < bands.size(); ++band)
                if (row >= bands[band].first && row <= bands[band].last)
                    shares[band] += 1.0 / picks;
        }
        return shares;
    }

    // The row range alone is not enough: a row counts only if the table also gives its type as a
    // general.
    static int countGenerals(const Table<RaffleRow>& pool, const Batch& batch, RaffleBand band) {
        return int(std::ranges::count_if(batch, [&](int row) {
            return row >= band.first && row <= band.last && pool.row(row).type == PrizeType::General;
        }));
    }
};

TEST_F(TreasureRulesTest, BandsComeAsOftenAsTheRollSays) {
    // With 200,000 picks, a share of 0.5 has a standard deviation of about 0.0011, so the
    // tolerance of 0.004 leaves room for more than three of them.
    constexpr int kPicks = 200000;
    const std::vector<RaffleBand> stars{kOneStarBand, kTwoStarBand, kThreeStarBand, kFourStarBand, kFiveStarBand};
    const auto near = [](const std::vector<double>& measured, const std::vector<double>& expected) {
        for (std::size_t band = 0; band < expected.size(); ++band)
            EXPECT_NEAR(measured[band], expected[band], 0.004) << "band " << band + 1;
    };
    TreasureDraw plain = normal();
    near(bandShares(plain, stars, kPicks), {0.50, 0.32, 0.10, 0.05, 0.03});
    TreasureDraw adv = advanced();
    near(bandShares(adv, {kAdvLowBand, kAdvMiddleBand, kAdvGeneralsBand}, kPicks), {0.20, 0.60, 0.20});

    // Enough silver counted widens the roll to 1001, and the five-star band takes the extra number.
    prefs().setInteger("goldNum", 500);
    TreasureDraw better = normal();
    near(bandShares(better, stars, kPicks), {500 / 1001., 320 / 1001., 100 / 1001., 50 / 1001., 31 / 1001.});
    // The measured shares cannot prove the wider roll, since 31/1001 differs from 0.03 by only
    // about 0.001, which is within the tolerance. This exact check does.
    EXPECT_EQ(better.rollRange(), 1001);
}

TEST_F(TreasureRulesTest, GuaranteesDuplicatesAndPity) {
    constexpr int kTries = 300;
    const Table<RaffleRow>& pool = tables().raffleList;
    // A batch too short to have that position gives false instead of being read past its end.
    const auto within = [](const Batch& batch, std::size_t at, RaffleBand band) {
        return batch.size() > at && batch[at] >= band.first && batch[at] <= band.last;
    };

    struct Case {
        const char* name;
        // Preferences written before each trial. A first-draw flag named here with 0 is switched
        // off; the flags that are not named are switched on, so a case without any gets the
        // first-draw guarantees.
        std::map<std::string, std::int64_t> prefs;
        bool advanced;
        int count; ///< 1 or 10 draws; 0 for the free draw's button.
        /// Whether the batch and the pity counter after it are right.
        std::function<bool(const Batch&, std::int64_t pity)> holds;
    };
    const Case cases[] = {
        {"the first single draw gives a three-star general and moves the counter",
         {{"raffleTicketNum", 7}},
         false,
         1,
         [&](const Batch& batch, std::int64_t pity) {
             return batch.size() == 1 && within(batch, 0, kThreeStarGeneralsBand) && pity == 8;
         }},
        {"the first free draw gives a three-star general and leaves the counter",
         {{"raffleTicketNum", 7}},
         false,
         0,
         [&](const Batch& batch, std::int64_t pity) {
             return batch.size() == 1 && within(batch, 0, kThreeStarGeneralsBand) && pity == 7;
         }},
        {"the first ten-draw starts with a four-star general and a best gem, and has no bonus",
         {{"firstOraffleTicket", 0}, {"raffleTicketNum", 40}},
         false,
         10,
         [&](const Batch& batch, std::int64_t pity) {
             // The counter starts at 40, yet the batch must have exactly ten rows, so the
             // guaranteed four-star general keeps the bonus row away.
             return batch.size() == 10 && within(batch, 0, kFourStarGeneralsBand) && within(batch, 1, kBestGemsBand) &&
                    pity >= 10;
         }},
        {"a ten-draw holds at most one general of each star from the guarded rows",
         {{"firstOraffleTicket", 0}, {"firstTraffleTicket", 0}},
         false,
         10,
         [&](const Batch& batch, std::int64_t) {
             // The guard works per star level, so one batch may still hold three generals, one of
             // each.
             return countGenerals(pool, batch, kThreeStarGeneralsBand) <= 1 &&
                    countGenerals(pool, batch, kFourStarGeneralsBand) <= 1 &&
                    countGenerals(pool, batch, kFiveStarGeneralsBand) <= 1;
         }},
        {"a single draw past the pity mark adds the bonus row or counts on",
         {{"firstOraffleTicket", 0}, {"raffleTicketNum", 25}},
         false,
         1,
         [&](const Batch& batch, std::int64_t pity) {
             // Starting at 25 there are three permitted endings: a four-star general alone resets
             // the counter to 1, a bonus row makes a second prize and also leaves 1, and otherwise
             // the counter moves on to 26.
             const bool fourStarGeneral = within(batch, 0, kFourStarGeneralsBand);
             if (batch.size() == 2)
                 return !fourStarGeneral && batch[1] == kPityRow && pity == 1;
             return batch.size() == 1 && pity == (fourStarGeneral ? 1 : 26);
         }},
        {"a ten-draw with a four-star general has no bonus and ends at 10",
         {{"firstOraffleTicket", 0}, {"firstTraffleTicket", 0}, {"raffleTicketNum", 30}},
         false,
         10,
         [&](const Batch& batch, std::int64_t pity) {
             // The general may be at any of the ten positions, unlike in a single draw, so the
             // whole batch is searched before the counter is judged.
             const bool fourStarGeneral = std::ranges::any_of(batch, [](int row) {
                 return row >= kFourStarGeneralsBand.first && row <= kFourStarGeneralsBand.last;
             });
             if (fourStarGeneral)
                 return batch.size() == 10 && pity == 10;
             // Without such a general, either the bonus row comes last as the eleventh prize and
             // the counter ends at 10, or nothing is added and it goes from 30 to 40.
             return (batch.size() == 11 && batch.back() == kPityRow && pity == 10) ||
                    (batch.size() == 10 && pity == 40);
         }},
        {"the advanced first single draw gives a five-star general",
         {{"raffleTicketNumAdv", 3}},
         true,
         1,
         [&](const Batch& batch, std::int64_t pity) {
             return batch.size() == 1 && within(batch, 0, kAdvGeneralsBand) && pity == 4;
         }},
        {"the advanced first free draw gives a five-star general and leaves the counter",
         {{"raffleTicketNumAdv", 3}},
         true,
         0,
         [&](const Batch& batch, std::int64_t pity) {
             return batch.size() == 1 && within(batch, 0, kAdvGeneralsBand) && pity == 3;
         }},
        {"an advanced general resets the counter before the pity test",
         {{"firstOraffleTicketAdv", 0}, {"raffleTicketNumAdv", 10}},
         true,
         1,
         [&](const Batch& batch, std::int64_t pity) {
             // A general drawn at a counter of 10 must come alone and leave 1. If the pity test
             // ran before the reset, a bonus row could join it. Without a general the ending is
             // either the bonus row with 1, or a single prize with 11.
             if (within(batch, 0, kAdvGeneralsBand))
                 return batch.size() == 1 && pity == 1;
             if (batch.size() == 2)
                 return batch[1] == kAdvPityRow && pity == 1;
             return batch.size() == 1 && pity == 11;
         }},
        {"an advanced ten-draw has no guarantee and may hold many generals",
         {{"firstOraffleTicketAdv", 0}},
         true,
         10,
         [&](const Batch& batch, std::int64_t) {
             // This case sets no counter, so it carries on from the trial before, and a bonus row
             // may or may not be due. That is why both 10 and 11 rows are accepted. Generals are
             // not counted, as repeats are allowed here.
             return batch.size() >= 10 && batch.size() <= 11 &&
                    std::ranges::all_of(batch, [](int row) { return row >= 1 && row <= kAdvPityRow; });
         }},
    };

    for (const Case& test : cases) {
        int bonuses = 0;
        for (int trial = 0; trial < kTries; ++trial) {
            // Written again for every trial, because the draw before it has moved the counter and
            // may have used up a flag.
            for (const auto& [key, value] : test.prefs)
                prefs().setInteger(key, value);
            // Flags that the case sets itself are skipped, or this loop would switch its
            // guarantees back on.
            for (const char* key : {"firstOraffleTicket", "firstTraffleTicket", "onceDayFirstTreasure",
                                    "firstOraffleTicketAdv", "onceDayFirstTreasureAdv"})
                if (!test.prefs.contains(key))
                    prefs().setBool(key, true);
            TreasureDraw draw = test.advanced ? advanced() : normal();
            // The guarantees and the pity step work on stored values, so the counter can be read
            // only after the draw.
            const Batch batch = test.count == 0 ? draw.free() : draw.startRaffle(test.count);
            const std::int64_t pity = prefs().getInteger(test.advanced ? "raffleTicketNumAdv" : "raffleTicketNum");
            // Stops at the first wrong batch and prints it with the counter, since a random
            // failure is hard to repeat.
            ASSERT_TRUE(test.holds(batch, pity)) << test.name << ": " << testing::PrintToString(batch) << ", " << pity;
            // The bonus row is added at the end, so looking at the last prize is enough to count
            // it.
            bonuses += batch.back() == (test.advanced ? kAdvPityRow : kPityRow);
        }
        // The case is picked out by words in its name, so renaming it would silently drop this
        // check. About half of the draws without a four-star general should earn the bonus: 300 *
        // 0.95 / 2 is 142.5, and anything within 30 of that passes.
        if (std::string_view(test.name).find("pity mark") != std::string_view::npos) {
            EXPECT_NEAR(bonuses, kTries * 0.95 / 2, kTries * 0.1) << "the coin flip";
        }
    }
}

TEST_F(TreasureRulesTest, ChargesByTicketsHeld) {
    // Expected charges list the tickets left, the silver paid, the silver counted toward the
    // better roll, and the question. In a ten-draw each draw not covered by a ticket costs 45 in
    // the normal pool and 230 in the advanced one, so 4 tickets leave 6 * 45 = 270 or 6 * 230 =
    // 1380. An advanced single draw costs 250 but counts only 20.
    const struct {
        const TreasureRules& rules;
        bool ten;
        std::int64_t tickets;
        DrawCharge expected;
    } cases[] = {
        {kNormalTreasure, false, 3, {2, 0, 0, ""}},
        {kNormalTreasure, false, 0, {0, 50, 50, "是否花50元宝抽奖"}},
        {kNormalTreasure, true, 11, {1, 0, 0, ""}},
        {kNormalTreasure, true, 10, {0, 0, 0, "当时拥有10张抽奖券，如抽取十次需另外花费0的元宝数"}},
        {kNormalTreasure, true, 4, {0, 270, 270, "当时拥有4张抽奖券，如抽取十次需另外花费270的元宝数"}},
        {kNormalTreasure, true, 0, {0, 450, 450, "是否花450元宝抽十次奖"}},
        {kAdvancedTreasure, false, 0, {0, 250, 20, "是否花250元宝抽奖"}},
        {kAdvancedTreasure, true, 4, {0, 1380, 1380, "当时拥有4张抽奖券，如抽取十次需另外花费1380的元宝数"}},
        {kAdvancedTreasure, true, 0, {0, 2300, 2300, "是否花2300元宝抽十次奖"}},
    };
    // Exactly 10 tickets cost nothing but still bring a question, while 11 draw without one and
    // leave a ticket over.
    for (const auto& test : cases) {
        const DrawCharge charge =
            test.ten ? tenCharge(test.rules, test.tickets) : singleCharge(test.rules, test.tickets);
        EXPECT_EQ(charge.ticketsLeft, test.expected.ticketsLeft) << test.tickets;
        EXPECT_EQ(charge.silver, test.expected.silver) << test.tickets;
        EXPECT_EQ(charge.counted, test.expected.counted) << test.tickets;
        EXPECT_EQ(charge.question, test.expected.question);
    }
}

TEST_F(TreasureRulesTest, APaidDrawCountsItsSilverAfterItIsRolled) {
    // The draw whose silver reaches the better roll is still rolled out of 1000; only the next one out of 1001.
    const struct {
        const TreasureRules& rules;
        // Chosen so that this one draw reaches the better roll. In the normal pool 450 + 50 gives
        // 500, and 460 plus nine draws at 45 gives 865. In the advanced pool 4980 + 20 and 2700 +
        // 2300 both give 5000.
        std::int64_t counted;
        std::int64_t tickets;
        int count;
    } cases[] = {
        {kNormalTreasure, 450, 0, 10},   {kNormalTreasure, 460, 1, 10},    {kNormalTreasure, 450, 0, 1},
        {kAdvancedTreasure, 4980, 0, 1}, {kAdvancedTreasure, 2700, 0, 10},
    };
    // Several seeds, so that the result does not hang on one lucky series of rolls.
    for (const std::uint64_t seed : {1u, 7u, 42u, 2027u}) {
        for (const auto& test : cases) {
            // Replaces only the random stream part of the shared dice, so every case with the same
            // seed starts from the same rolls.
            static_cast<engine::RandomStream&>(dice()) = engine::RandomStream(seed);
            prefs().setInteger(test.rules.spentKey, test.counted);
            prefs().setInteger(test.rules.ticketKey, test.tickets);
            player().setSilver(5000);
            // Switches off the first-draw guarantees, which would otherwise fix some of the
            // prizes.
            for (const char* key : {"firstOraffleTicket", "firstTraffleTicket", "firstOraffleTicketAdv"})
                prefs().setBool(key, false);
            // The rules are held by reference, so comparing addresses tells which pool the case
            // belongs to.
            TreasureDraw draw = &test.rules == &kNormalTreasure ? normal() : advanced();
            const DrawCharge charge =
                test.count == 10 ? tenCharge(test.rules, test.tickets) : singleCharge(test.rules, test.tickets);
            const std::optional<Batch> batch = draw.pay(charge, test.count);
            ASSERT_TRUE(batch.has_value());
            // The silver is already counted at this point, yet the range is still 1000: the roll
            // came first. Counting before rolling would give 1001 here.
            EXPECT_EQ(draw.rollRange(), 1000) << test.rules.spentKey << ' ' << test.counted << " seed " << seed;
            EXPECT_EQ(prefs().getInteger(test.rules.spentKey), test.counted + charge.counted);
            EXPECT_EQ(player().getSilver(), 5000 - charge.silver);
            // The cases hold no ticket, or one that the ten-draw uses up. Zero also shows that
            // paying does not hand out the prizes, which may include tickets.
            EXPECT_EQ(prefs().getInteger(test.rules.ticketKey), 0);
            // Draws again without paying, so the wider range can only come from the silver counted
            // by the payment before.
            draw.startRaffle(1);
            EXPECT_EQ(draw.rollRange(), 1001) << test.rules.spentKey << ' ' << test.counted << " seed " << seed;
        }
    }

    // Too little silver: nothing is drawn, paid or counted.
    prefs().setInteger(kRaffleTicketKey, 0);
    prefs().setInteger(kNormalTreasure.spentKey, 0);
    player().setSilver(40);
    TreasureDraw draw = normal();
    // A single draw costs 50 and the player has 40. The refusal comes back as an empty result,
    // with silver and count unchanged.
    EXPECT_FALSE(draw.pay(singleCharge(kNormalTreasure, 0), 1).has_value());
    EXPECT_EQ(player().getSilver(), 40);
    EXPECT_EQ(prefs().getInteger(kNormalTreasure.spentKey), 0);
}

TEST_F(TreasureRulesTest, FreeDrawsByVipLevel) {
    // In the normal pool the day's flag alone gives a free draw at VIP level 0, and level 1 adds
    // two more. In the advanced pool the flag has no effect at level 0, and levels 1 to 3 allow as
    // many free draws as the level: at level 2, one used leaves another, two used leave none.
    const struct {
        const TreasureRules& rules;
        int vip;
        bool dayFree;
        int used;
        bool expected;
    } cases[] = {
        {kNormalTreasure, 0, true, 0, true},    {kNormalTreasure, 0, false, 0, false},
        {kNormalTreasure, 1, false, 1, true},   {kNormalTreasure, 1, false, 2, false},
        {kAdvancedTreasure, 0, true, 0, false}, {kAdvancedTreasure, 1, true, 0, true},
        {kAdvancedTreasure, 1, true, 1, false}, {kAdvancedTreasure, 2, true, 1, true},
        {kAdvancedTreasure, 2, true, 2, false}, {kAdvancedTreasure, 3, true, 2, true},
        {kAdvancedTreasure, 3, true, 3, false},
    };
    for (const auto& test : cases) {
        prefs().setBool(kFreeDrawKey, test.dayFree);
        prefs().setInteger(test.rules.vipFreeKey, test.used);
        EXPECT_EQ(hasFreeDraw(test.rules, test.vip), test.expected) << test.vip << ' ' << test.used;
    }

    // The day's free draw is used before a VIP's.
    prefs().setBool(kFreeDrawKey, true);
    // The VIP count starts at 0 so that the two draws can be told apart: the first clears the
    // day's flag and leaves the count, the second raises the count to 1.
    prefs().setInteger(vipPuTong, 0);
    normal().free();
    // The default of true makes this fail if the flag is merely absent, so false must really have
    // been stored.
    EXPECT_FALSE(prefs().getBool(kFreeDrawKey, true));
    EXPECT_EQ(prefs().getInteger(vipPuTong), 0);
    normal().free();
    EXPECT_EQ(prefs().getInteger(vipPuTong), 1);
}

TEST_F(TreasureRulesTest, EachPageGrantsOnlyItsOwnTicket) {
    // Both rows say 3, but a matching grant adds a single ticket. Each page is given both kinds,
    // and the one belonging to the other page must add nothing, which leaves 1 and 1.
    const RaffleRow ticket{.id = "WP005", .num = 3, .type = PrizeType::Item};
    const RaffleRow ticketAdv{.id = "WP006", .num = 3, .type = PrizeType::Item};
    grantDrawPrize(kNormalTreasure, ticket);
    grantDrawPrize(kNormalTreasure, ticketAdv);
    grantDrawPrize(kAdvancedTreasure, ticket);
    grantDrawPrize(kAdvancedTreasure, ticketAdv);
    EXPECT_EQ(prefs().getInteger(kRaffleTicketKey), 1);
    EXPECT_EQ(prefs().getInteger(kRaffleTicketAdvKey), 1);

    // A general is one copy, whatever the row's count.
    GreatSoldierData* general = db().getGreatSoldier("GW036");
    ASSERT_NE(general, nullptr);
    // Read before the grants, because the expected number depends on whether the general was owned
    // at the start.
    const bool owned = general->isOwned();
    const Amount cards = general->getNum();
    grantDrawPrize(kNormalTreasure, {.id = "GW036", .num = 5, .type = PrizeType::General});
    grantDrawPrize(kNormalTreasure, {.id = "GW036", .num = 5, .type = PrizeType::General});
    EXPECT_TRUE(general->isOwned());
    // For a general not yet owned, the first grant gives ownership and only the second adds a
    // copy, so the number rises by 1. For one already owned, both add a copy. The row's count of 5
    // plays no part.
    EXPECT_EQ(general->getNum(), cards + (owned ? 2 : 1));
}

} // namespace
} // namespace tarnvale
