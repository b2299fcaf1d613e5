/*
 * Checks the chest screen at two levels. The plain tests call the drawing functions with fixed
 * seeds and compare the results with rolls taken from a second stream of the same seed. The
 * fixture tests open the real screen from a script, copy its chest contents before the first tap,
 * and take a snapshot of the save. They then replay taps and compare a fresh snapshot with the
 * first one plus the items of the chests that should have paid. Waits in the scripts matter,
 * because taps are ignored until the chests have popped in.
 */
#include "ScreenOf.h"
#include "app/layers/battle/ChestDraw.h"
#include "app/layers/battle/LotteryLayer.h"
#include "support/game/GameTest.h"

#include <fmt/core.h>

namespace tarnvale {
namespace {

/// What a chest's item can change in the save.
struct Holdings {
    // Equality compares these fields too, so a test that expects one item also fails when a
    // different currency moves.
    Amount coins, silver, provender, tickets, ticketsAdv;
    std::map<std::string, Amount> gems;
    std::map<std::string, Amount> cards;

    // Reads the live save, so call it again after the taps; an earlier snapshot does not follow
    // later changes.
    static Holdings now() {
        Holdings held{player().getCoins(),
                      player().getSilver(),
                      player().getProvender(),
                      prefs().getInteger(kRaffleTicketKey),
                      prefs().getInteger(kRaffleTicketAdvKey),
                      {},
                      {}};
        for (const GemData* gem : db().getGemList())
            held.gems[gem->getId()] = gem->getNum();
        // A general that is not locked counts as one card on top of its number. A chest that
        // spends its first card on opening the general therefore still raises the sum by the
        // item's full amount.
        for (const GreatSoldierData* general : db().getGreatSoldierList())
            held.cards[general->getId()] = general->getNum() + (general->isOpen() != GeneralState::Locked ? 1 : 0);
        return held;
    }

    /// The same holdings with these chests' items added.
    Holdings plus(std::initializer_list<const ChestContent*> chests) const {
        // Works on a copy, so one snapshot can serve as the base of several expectations. Two
        // chests holding the same item add up, since every case uses +=.
        Holdings after = *this;
        for (const ChestContent* chest : chests) {
            const ChestItemRow& item = *chest->item;
            switch (item.type) {
            case ChestItemType::Gem: after.gems[item.id] += item.num; break;
            case ChestItemType::Provender: after.provender += item.num; break;
            case ChestItemType::Coins: after.coins += item.num; break;
            case ChestItemType::General: after.cards[item.id] += item.num; break;
            case ChestItemType::Silver: after.silver += item.num; break;
            case ChestItemType::Ticket: after.tickets += item.num; break;
            case ChestItemType::TicketAdv: after.ticketsAdv += item.num; break;
            }
        }
        return after;
    }

    bool operator==(const Holdings&) const = default;
};

class Chests : public test::GameTest {
protected:
    Chests() { startOnEmptyScene(); }

    // Sets VIP and silver before opening, so the screen starts from them. The flag becomes the
    // last script argument, 1 or 0; the tests that pass true expect an UpgradeLayer afterwards.
    // Throws if the screen did not open, so the returned reference is valid.
    LotteryLayer& openChests(int vip, Amount silver, bool levelledUp = false) {
        play(fmt::format("set vip {}\nset silver {}\nopen LotteryLayer 60 {}", vip, silver, levelledUp ? 1 : 0));
        LotteryLayer* screen = screenOf<LotteryLayer>();
        if (!screen)
            throw Error("no chests");
        return *screen;
    }
};

// The last six digits are reversed with their zeros kept: 012345 gives 543210, and 000009 gives
// 900000 rather than 9.
TEST(ChestDraw, TheSeedIsTheClocksSecondsReversedToSixDigits) {
    EXPECT_EQ(clockSeed(1767012345), 543210u);
    EXPECT_EQ(clockSeed(1767000009), 900000u);
}

TEST(ChestDraw, ALeftOutEntrysWidthIsSharedByTheRest) {
    // Four equal entries, the second left out: (0, 333], (333, 666] and (666, 1000].
    const std::vector<DrawEntry> entries{{0.25, 1, 0}, {0.25, 1, 1}, {0.25, 1, 0}, {0.25, 1, 0}};
    // The expected stream throws five rolls away and lets the sixth decide, which pins down how
    // many numbers getData takes from the dice. A roll of 333 picks entry 0, 334 picks entry 2 and
    // 667 picks entry 3.
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        RandomStream dice(seed), expected(seed);
        for (int roll = 0; roll < 5; ++roll)
            expected.between(1, 1000);
        const int roll = expected.between(1, 1000);
        const std::size_t entry = roll <= 333 ? 0 : roll <= 666 ? 2 : 3;
        EXPECT_EQ(getData(entries, dice), entry) << "roll " << roll;
    }
}

// The second number of an entry is its repeat limit and the third how often it was already drawn.
// With limit 0 the first entry is out from the start, so the second takes the whole range. With
// limit 1 and one draw made, nothing is left and the result is nullopt.
TEST(ChestDraw, AnEntryWithoutRepeatsIsNeverDrawnAndAnEmptyDrawGivesNothing) {
    const std::vector<DrawEntry> entries{{0.5, 0, 0}, {0.5, 2, 1}};
    for (std::uint64_t seed = 1; seed <= 100; ++seed) {
        RandomStream dice(seed);
        EXPECT_EQ(getData(entries, dice), 1u);
    }
    RandomStream dice(1);
    EXPECT_EQ(getData(std::vector<DrawEntry>{{1, 1, 1}}, dice), std::nullopt);
}

TEST_F(Chests, OrdinaryChestsKeepToTheRepeatLimitsAndTheSameSeedDrawsAlike) {
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        RandomStream dice(seed), again(seed);
        // Both draws point into the same tables, so comparing item pointers is enough to show that
        // the same row was chosen.
        const tarnvale::Chests chests = putDataToBox(tables(), dice);
        const tarnvale::Chests repeat = putDataToBox(tables(), again);
        for (int chest = 0; chest <= kVipChest; ++chest) {
            ASSERT_NE(chests[chest].item, nullptr);
            EXPECT_EQ(chests[chest].item, repeat[chest].item);
            EXPECT_EQ(chests[chest].item->type, chests[chest].kind);
        }
        // The limit applies to the ordinary chests at the front of the array; the VIP chest is
        // left out of the count.
        for (const ChestTypeRow& kind : tables().lotteryBox.at(ChestKind::Ordinary)) {
            const auto held = std::count_if(chests.begin(), chests.begin() + kOrdinaryChests,
                                            [&](const ChestContent& chest) { return chest.kind == kind.type; });
            EXPECT_LE(held, kind.repeatnum);
        }
        // Compares each pair of ordinary chests once. Two may share an item id only if that item's
        // own limit is above 1.
        for (int first = 0; first < kOrdinaryChests; ++first)
            for (int second = first + 1; second < kOrdinaryChests; ++second) {
                if (chests[first].item->id == chests[second].item->id) {
                    EXPECT_GT(chests[first].item->repeatnum, 1) << chests[first].item->id;
                }
            }
    }
}

// Box names count from one and the array from zero, so box2 is chests[1]. The tap on box4, the VIP
// chest, gives nothing here, and its item is also missing from what the purchase pays out.
TEST_F(Chests, APlayerWithoutVipGetsHisPickAndThenBuysTheOtherTwoOrdinaryChests) {
    LotteryLayer& screen = openChests(0, 100, true);
    const tarnvale::Chests chests = screen.contents();
    const Holdings before = Holdings::now();

    play("tap box2\nwait 0.5");
    EXPECT_EQ(Holdings::now(), before) << "a tap during the pop-in opens nothing";
    play("wait 1.2\ntap box4\ntap box2\nexpect-sound music/gem.mp3\nwait 0.7\nexpect allButton");
    EXPECT_EQ(Holdings::now(), before.plus({&chests[1]}));

    play("tap allButton\nexpect \"你还不是VIP(不能获取VIP专属箱子),需要前往商城购买\"\nwait 0.3\ntap okSprite\n"
         "expect \"是否继续花费30元宝领取所有物品？\"\nwait 0.3\ntap okSprite\ntap 787 215\nwait 0.2");
    Holdings paid = before.plus({&chests[1], &chests.front(), &chests[2]});
    paid.silver -= LotteryLayer::kTakeAllPrice;
    EXPECT_EQ(Holdings::now(), paid);
    play("expect UpgradeLayer\nexpect-no LotteryLayer");
}

// Box3 is tapped after both picks are used and must add nothing. The starting 65 silver would
// cover the 30 named in the prompt twice, so a second charge from the repeated taps would show in
// the totals.
TEST_F(Chests, AVipGetsBothPicksOnceHoweverTheTouchesFallAndPaysForTheRestOnce) {
    LotteryLayer& screen = openChests(1, 65, true);
    const tarnvale::Chests chests = screen.contents();
    const Holdings before = Holdings::now();
    play("wait 1.7\ntap box4\nwait 0.3\ntap box1\ntap box3\nwait 1.2\nexpect allButton");
    const Holdings picked = before.plus({&chests[kVipChest], &chests.front()});
    EXPECT_EQ(Holdings::now(), picked);

    play("tap allButton\nexpect \"是否花费30元宝领取所有！\"\nwait 0.3\ntap okSprite\ntap 787 215\ntap 787 215\nwait "
         "0.2");
    Holdings paid = picked.plus({&chests[1], &chests[2]});
    paid.silver -= LotteryLayer::kTakeAllPrice;
    EXPECT_EQ(Holdings::now(), paid);
}

// The same empty spot is tapped before and after the pick: the first tap must leave the screen
// open, the later ones lead on.
TEST_F(Chests, TheRevealTakesAtapElsewhereToLeadOnAndOnlyOneNextScreenOpens) {
    openChests(0, 0, true);
    play("wait 1.7\ntap 60 700\nexpect LotteryLayer\ntap box1\nwait 0.7\ntap 60 700\ntap 60 700\nwait 0.3\n"
         "expect-no LotteryLayer");
    // Counts the scene's children instead of looking for one screen, because a lookup would also
    // succeed with two UpgradeLayers stacked on each other.
    int upgrades = 0;
    for (Node* child : runningScene().children())
        upgrades += child->className().ends_with("UpgradeLayer");
    EXPECT_EQ(upgrades, 1);
    EXPECT_FALSE(shown("WinLayer"));
}

// 29 silver is one short of the 30 asked for. Being turned away must cost nothing and leave the
// chest screen open.
TEST_F(Chests, ShortOfSilverAVipIsSentToTheShop) {
    openChests(2, 29);
    play("wait 1.7\ntap box1\nwait 1.4\ntap allButton\nexpect \"当前元宝不足，需要前往商城购买!\"\nwait 0.3\ntap "
         "okSprite");
    play("check silver 29\nexpect LotteryLayer");
}

} // namespace
} // namespace tarnvale
