/*
 * Sets the records of generals, skills, troops and equipment, then checks which purchase or raise
 * is suggested, how it is named and what it charges. The tests write through db() and player() and
 * call the pickers right after, so a picker's answer reflects the state at that call. A picker
 * answers null when it has no candidate, and refreshData gathers the picks into slots that may be
 * empty.
 */
#include "app/layers/battle/Suggestions.h"
#include "app/common/EquipPrices.h"
#include "support/game/GameTest.h"

namespace tarnvale {
namespace {

class Suggestions : public test::GameTest {
protected:
    Suggestions() { startOnEmptyScene(); }

    // Keeps the order of the slots and leaves out the empty ones, so an empty result means that no
    // slot was filled.
    static std::vector<SuggestionKind> kinds() {
        std::vector<SuggestionKind> shown;
        for (const auto& slot : refreshData())
            if (slot)
                shown.push_back(slot->kind);
        return shown;
    }

    // Overwrites both state and level: without a level the general falls back to 1. The id has to
    // be known, since the pointer is used unchecked.
    static void own(std::string_view general, int level = 1) {
        db().getGreatSoldier(general)->setOpen(GeneralState::Owned);
        db().getGreatSoldier(general)->setLevel(level);
    }
};

TEST_F(Suggestions, ARaiseNamesItsLevelAsItsOwnScreenDoes) {
    db().getEquip("ZB001").setLevel(3);
    db().getGreatSoldier("GW026")->setLevel(7);
    // The label differs by kind: skills and generals take a space and "lv.", equipment takes "Lv"
    // with neither space nor dot.
    const struct {
        Suggestion suggestion;
        std::string name;
    } cases[] = {
        {{SuggestionKind::UpgradeSkill, &db().getSkill("S001")}, "烈焰斩 lv.1"},
        {{SuggestionKind::UpgradeEquip, &db().getEquip("ZB001")}, "青锋剑Lv3"},
        {{SuggestionKind::UpgradeGreat, db().getGreatSoldier("GW026")},
         fmt::format("{} lv.7", db().getGreatSoldier("GW026")->getName())},
    };
    for (const auto& [suggestion, name] : cases)
        EXPECT_EQ(suggestionName(suggestion), name);
}

TEST_F(Suggestions, TheGeneralOfferedFollowsWhatThePlayerOwns) {
    // All are locked first, so the pick doesn't depend on whom a new player already owns.
    for (GreatSoldierData* general : db().getGreatSoldierList())
        general->setOpen(GeneralState::Locked);
    ASSERT_NE(getGreat(), nullptr);
    EXPECT_EQ(getGreat()->getId(), "GW055");

    // Every general of three and four stars owned: the first of five stars is next.
    for (GreatSoldierData* general : db().getGreatSoldierList())
        if (general->getStar() <= 4)
            general->setOpen(GeneralState::Owned);
    ASSERT_NE(getGreat(), nullptr);
    EXPECT_EQ(getGreat()->getStar(), 5);

    own("GW050");
    EXPECT_EQ(getGreat(), nullptr);
}

TEST_F(Suggestions, TheSlotsTakeTheFirstThreeKindsThatHaveACandidate) {
    // With these five owned nothing is left to buy, so that kind has to give up its slot to a
    // later one.
    for (std::string_view id : {"ZB006", "ZB007", "ZB008", "ZB009", "ZB010"})
        db().setEquipState(id);
    EXPECT_EQ(getBuyEquip(), nullptr);
    const std::vector<SuggestionKind> shown = kinds();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(std::ranges::count(shown, SuggestionKind::BuyEquip), 0);
    // The order of the enum is the order of priority, so slots filled by priority come out sorted.
    EXPECT_TRUE(std::ranges::is_sorted(shown));

    // Nothing left to buy or raise: no suggestion at all.
    for (GreatSoldierData* general : db().getGreatSoldierList())
        own(general->getId(), 40);
    // Skills at 9, troops at 10, and generals and equipment at 40 leave no raise to offer.
    for (SkillData* skill : db().getSkillList())
        skill->setOpen(true), skill->setLevel(9);
    for (SoldierData* troop : db().getSoldierList())
        troop->setLevel(10);
    for (EquipData* piece : db().getEquipList())
        piece->setLevel(40);
    EXPECT_TRUE(kinds().empty());
}

TEST_F(Suggestions, APieceCostsWhatTheEquipmentRowsAskAndThatIsWhatIsCharged) {
    // Below the player's level strengthening costs coins, from it silver.
    EquipData& piece = db().getEquip("ZB001");
    piece.setOpen(true);
    const struct {
        int playerLevel, pieceLevel;
        Currency currency;
    } cases[] = {{5, 3, Currency::Coins}, {5, 5, Currency::Silver}, {5, 9, Currency::Silver}, {1, 1, Currency::Silver}};
    for (const auto& test : cases) {
        play("set level " + std::to_string(test.playerLevel));
        piece.setLevel(test.pieceLevel);
        const Suggestion raise{SuggestionKind::UpgradeEquip, &piece};
        // The price is read before buying, because the purchase lifts the piece a level and the
        // next price may differ.
        const Price shown = getTypeMoney(raise);
        EXPECT_EQ(shown, equipStrengthenPrice(piece, test.playerLevel)) << test.pieceLevel;
        EXPECT_EQ(shown.currencyType, test.currency) << test.pieceLevel;

        // The purse is refilled each round, so the balance afterwards is the starting sum less one
        // price, in whichever currency applied.
        player().setCoins(100000);
        player().setSilver(1000);
        ASSERT_TRUE(buySuggestion(raise));
        EXPECT_EQ(piece.getLevel(), test.pieceLevel + 1);
        EXPECT_EQ(player().balance(shown.currencyType),
                  (shown.currencyType == Currency::Coins ? 100000 : 1000) - shown.amount);
    }
    // A top piece is bought at the rows' price too.
    EquipData& top = db().getEquip("ZB006");
    EXPECT_EQ(getTypeMoney({SuggestionKind::BuyEquip, &top}), equipBuyPrice(top));
}

TEST_F(Suggestions, AGeneralInAQueueIsRaisedBeforeTheOthers) {
    own("GW030", 3);
    own("GW031", 5);
    // This has to follow own, which would set the state back to Owned. GW030 is both earlier and
    // lower in level, so only the placing can put GW031 first.
    db().getGreatSoldier("GW031")->setOpen(GeneralState::Placed);
    ASSERT_NE(getUpgradeGreat(), nullptr);
    EXPECT_EQ(getUpgradeGreat()->getId(), "GW031");
}

TEST_F(Suggestions, ATroopInASlotIsStrengthenedFirstAndATopPieceIsChosenAmongThoseMissing) {
    for (std::string_view id : {"GW001", "GW004"})
        db().getSoldier(id).setOpen(true);
    player().openCorpsButton();
    player().setCorpsId("GW004");
    ASSERT_NE(getUpgradeCorps(), nullptr);
    EXPECT_EQ(getUpgradeCorps()->getId(), "GW004");
    player().removeCorpsId("GW004");
    // With the slot empty again the choice falls back to GW001.
    EXPECT_EQ(getUpgradeCorps()->getId(), "GW001");
    // Of the five pieces ZB006 to ZB010 only ZB008 is left unowned, so the pick has one possible
    // answer.
    for (std::string_view id : {"ZB006", "ZB007", "ZB009", "ZB010"})
        db().setEquipState(id);
    ASSERT_NE(getBuyEquip(), nullptr);
    EXPECT_EQ(getBuyEquip()->getEquipId(), "ZB008");
}

} // namespace
} // namespace tarnvale
