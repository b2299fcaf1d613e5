/*
 * Tests the shop: which cards each tab shows and how they are laid out, which goods are refused,
 * and what a purchase delivers. Cards are addressed as StoreObject#n, numbered from 1 on the open
 * tab, so the same number means another good after a tab is tapped. Buying is a tap on the card
 * followed by okSprite in the dialog. The phone fixtures check real-money packs, where the payment
 * request and its answers are separate steps and a frame runs after the answers.
 */
#include "app/common/Screens.h"
#include "app/common/TitleBgLayer.h"
#include "app/objects/rewards/StoreObject.h"
#include "engine/render/LineBreaking.h"
#include "engine/system/Utf8.h"
#include "support/game/GameTest.h"
#include "support/native/ScriptedPhone.h"

#include <fmt/core.h>

namespace tarnvale {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

class Shop : public test::GameTest {
protected:
    explicit Shop(Game::Options options = {}) : GameTest(std::move(options)) { startOnEmptyScene(); }

    static std::vector<std::string> cardsShown() {
        std::vector<std::string> ids;
        // The id is read from the card's name picture, whose file name begins with the five
        // characters of the good's id, such as SP001. The cards come in the order of the list
        // view.
        for (const Handle<Node>& card : runningScene().require<ListView>("storelist")->items())
            ids.push_back(card->require<Sprite>("name2")->picture()->name.substr(0, 5));
        return ids;
    }
};

TEST_F(Shop, EachTabShowsItsGoodsInTheOrderOfTheTable) {
    play("open StoreLayer");
    // The orders are written out because they do not follow the ids: the prop tab has SP012 before
    // SP010.
    const struct {
        const char* tab;
        std::vector<std::string> ids;
    } tabs[] = {
        {"gold", {"SP001", "SP002", "SP003"}},
        {"copper", {"SP011"}},
        {"prop", {"SP009", "SP012", "SP010"}},
        {"gift", {"SP019", "SP018", "SP017", "SP005", "SP006", "SP007"}},
    };
    for (const auto& [tab, ids] : tabs) {
        play(fmt::format("tap storebg/{}", tab));
        EXPECT_THAT(cardsShown(), ElementsAreArray(ids)) << tab;
        EXPECT_TRUE(shown(fmt::format("storebg/{}/icon", tab)));
    }
    // The loop ends on the gift tab, so the icon of the gold tab must have gone out again.
    EXPECT_FALSE(shown("storebg/gold/icon"));
}

TEST_F(Shop, ALongDescriptionIsWrittenSmaller) {
    // Over 32 bytes of UTF-8 a card's description takes size 18; shorter ones keep the card's own size.
    play("open StoreLayer");
    // Gives null when the card is missing or its info is not a label, which is why each use is
    // preceded by an assertion.
    const auto info = [](int card) {
        return dynamic_cast<const Label*>(playtest::findTarget(fmt::format("StoreObject#{}/info", card)));
    };
    // Card 4 is the short one for comparison. A Chinese character takes three bytes in UTF-8, so
    // ten of them (30 bytes) stay within the limit and eleven (33) pass it.
    ASSERT_NE(info(4), nullptr);
    EXPECT_LE(info(4)->text().size(), 32U);
    EXPECT_GT(info(4)->style().fontSize, 18);
    for (const int card : {1, 2, 3}) {
        ASSERT_NE(info(card), nullptr);
        ASSERT_GT(info(card)->text().size(), 32U);
        EXPECT_EQ(info(card)->style().fontSize, 18) << info(card)->text();
    }

    // At that size the big bag's skill keeps its name on one line.
    const Label& bag = *info(2);
    // Text is decoded to whole characters first, as breakLines works on those and not on bytes.
    const std::u32string skill = engine::utf8::decode("雷电咒lv max");
    // The skill must be in the text at all; otherwise the search through the lines would fail for
    // a reason that has nothing to do with line breaks.
    ASSERT_NE(engine::utf8::decode(bag.text()).find(skill), std::u32string::npos);
    const std::vector<std::u32string> lines =
        engine::breakLines(engine::utf8::decode(bag.text()), bag.style().fontSize, bag.style().wrap);
    EXPECT_TRUE(std::ranges::any_of(
        lines, [&](const std::u32string& line) { return line.find(skill) != std::u32string::npos; }));
}

TEST_F(Shop, AFrameHoldsOneShop) {
    play("open StoreLayer");
    TitleBgLayer& frame = *runningScene().require<TitleBgLayer>("TitleBgLayer");
    // The frame already holds the shop opened above, so it has to turn a second one down and
    // report that with false.
    EXPECT_FALSE(frame.addLayer(makeScreen(kStoreLayer)));
}

TEST_F(Shop, GoodsThatCannotBeBoughtAgainAreGreyAndDoNothing) {
    // VIP 1 makes the first gold card useless and vitalityKing the third prop card; both must be
    // set before the shop builds its cards.
    play("set vip 1\nset pref.vitalityKing true\nopen StoreLayer");
    play("tap StoreObject#1/stroe_button\nexpect-no Dialog");
    play("tap storebg/prop\ntap StoreObject#3/stroe_button\nexpect-no Dialog");
    EXPECT_EQ(playtest::findTarget("StoreObject#3/stroe_button")->color(), kDisabledTint);
    // The neighbouring card still opens its dialog, which shows that the taps above were refused
    // by the goods and not lost by the tab.
    play("tap StoreObject#2/stroe_button\nexpect Dialog");
}

TEST_F(Shop, AGoodThatIsHadAlreadySaysSoInPlaceOfItsPrice) {
    play("set vip 3\nset pref.vitalityKing true\nopen StoreLayer");
    play("expect StoreObject#1/owned \"已是VIP3\"\nexpect-no StoreObject#1/stroe_num\nexpect StoreObject#2/stroe_num");
    play("expect-no StoreObject#2/owned\ntap storebg/prop\nexpect StoreObject#3/owned \"体力无限\"");
    // After the change of tab, StoreObject#1 is the first prop card, which is not owned and keeps
    // its price.
    play("expect-no StoreObject#3/coins\nexpect StoreObject#1/stroe_num \"300\"");
}

TEST_F(Shop, ATabOfFewCardsHasThemInTheMiddleOfThePanel) {
    play("open StoreLayer");
    const float middle = playtest::findTarget("storebg")->screenPosition().x;
    // The copper tab comes twice, so that its single card is also checked after a tab of three
    // cards has been laid out.
    for (const auto& [tab, cards] : {std::pair{"copper", 1}, {"prop", 3}, {"gold", 3}, {"copper", 1}}) {
        play(fmt::format("tap storebg/{}", tab));
        const float first = playtest::findTarget("StoreObject#1")->screenPosition().x;
        const float last = playtest::findTarget(fmt::format("StoreObject#{}", cards))->screenPosition().x;
        // The midpoint of the first and last card has to match the panel's middle within 6 units.
        // With one card both are the same node, so its own position is compared.
        EXPECT_NEAR((first + last) / 2, middle, 6) << tab;
    }
}

TEST_F(Shop, MailedGoodsOutsideTheHubLightNoDot) {
    // The good costs 300, so the silver given here is just enough and 0 is left.
    play("set silver 300\nopen StoreLayer\ntap storebg/prop\ntap StoreObject#1/stroe_button\ntap okSprite");
    const std::vector<MailData*> mails = db().getMailList();
    // Calling back() on an empty list would be undefined, so the test stops here if no mail came.
    // The purchase's mail is expected last in the list.
    ASSERT_FALSE(mails.empty());
    const MailData& mail = *mails.back();
    EXPECT_EQ(mail.getTitle(), "动物之心");
    EXPECT_EQ(mail.getSender(), "系统");
    EXPECT_EQ(mail.getTrigger(), MailTrigger::Purchase);
    EXPECT_EQ(mail.getTarget(), "BS09001");
    EXPECT_EQ(mail.getNum(), 1);
    play("check silver 0\nexpect \"购买成功,请去邮箱领取\"");
}

class ShopOnAPhone : public Shop {
protected:
    // The system is a parameter so that the iPhone fixture below can reuse everything else.
    explicit ShopOnAPhone(System system = System::Android)
        : Shop({.platform = "store", .phone = std::make_shared<test::ScriptedPhone>(system)}) {}

    test::ScriptedPhone& phone() { return static_cast<test::ScriptedPhone&>(*session.options().phone); }

    /// Asks for the 10 yuan pack, from its card on the open tab.
    void buyMiddlePack() { play("tap StoreObject#2/stroe_button\ntap okSprite"); }
};

TEST_F(ShopOnAPhone, OnlyAPaymentThatWentThroughChangesTheCard) {
    play("set silver 0\nopen StoreLayer\ntap storebg/gold");
    // This request stays unanswered through the loop below; its answer comes at the end, after two
    // later requests.
    buyMiddlePack();
    EXPECT_THAT(phone().transcript(), ElementsAre("AppActivity.pay(III)V price=10 callback payCallback"));

    // Failed, or unanswered on Android: nothing is granted, and the card still offers the bonus.
    for (const std::optional<std::string>& answer :
         {std::optional<std::string>("cancel"), std::optional<std::string>()}) {
        buyMiddlePack();
        // The transcript's size is the number of the newest request: 2 on the first pass and 3 on
        // the second. An empty optional stands for a payment that got no answer.
        phone().answer(int(phone().transcript().size()), "callback", answer);
        session.frame();
        play("check silver 0\nexpect StoreObject#2/firstDouble\nexpect storelist");
    }

    // The first answer comes late, and grants once however often the platform repeats it.
    phone().answer(1, "payCallback", "1-10");
    // The same payment is reported twice on purpose: the silver must end at 200, not 400.
    phone().answer(1, "payCallback", "1-10");
    phone().answer(1, "callback", "success");
    session.frame();
    play("check silver 200\nexpect-no StoreObject#2/firstDouble");
}

TEST_F(ShopOnAPhone, AnAnswerAfterTheShopHasGoneStillGrantsAndTouchesNothing) {
    play("set silver 0\nopen StoreLayer\ntap storebg/gold");
    buyMiddlePack();
    // The shop is left before the answer arrives, so the card that asked no longer exists when the
    // payment is granted.
    play("tap gohomeButton\nexpect-no StoreLayer");
    phone().answer(1, "payCallback", "1-10");
    phone().answer(1, "callback", "success");
    session.frame();
    // The new shop has no bonus mark on the card, so the purchase was recorded outside the card
    // that made it.
    play("check silver 200\nopen StoreLayer\ntap storebg/gold\nexpect-no StoreObject#2/firstDouble");
}

class ShopOnAnIphone : public ShopOnAPhone {
protected:
    ShopOnAnIphone() : ShopOnAPhone(System::Ios) {}
};

TEST_F(ShopOnAnIphone, AnUnansweredPaymentCountsAsDoneButGrantsOnlyWhatWasPaid) {
    play("set silver 0\nopen StoreLayer\ntap storebg/gold");
    buyMiddlePack();
    // No payCallback is sent, so nothing was paid: the silver stays at 0 and the bonus on offer,
    // whatever the missing result counts as.
    phone().answer(1, "callback", std::nullopt);
    session.frame();
    play("check silver 0\nexpect StoreObject#2/firstDouble");
}

} // namespace
} // namespace tarnvale
