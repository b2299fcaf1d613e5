/*
 * Opens both treasure pages with various numbers of tickets and compares the button labels, the
 * question and the outcome of a tap with the charge the rules compute. For each combination it
 * sets the player's state, opens the page, reads the labels, taps, confirms if asked and looks for
 * the result page. The expected values come from singleCharge and tenCharge, so the test checks
 * that page and rules agree, not the prices themselves.
 */
#include "app/objects/modes/TreasureRules.h"
#include "support/game/GameTest.h"

#include <fmt/format.h>

namespace tarnvale {
namespace {

class TreasurePagesTest : public test::GameTest {
protected:
    TreasurePagesTest() { startOnEmptyScene(); }
};

// Each button says what a tap on it takes, and the question and the charge agree with it, however many tickets are
// held.
TEST_F(TreasurePagesTest, ThePriceOnAButtonIsThePriceCharged) {
    // An empty result means that the label is not there, which differs from a label with empty
    // text.
    const auto labelled = [](std::string_view target) -> std::optional<std::string> {
        if (Node* label = playtest::findTarget(target))
            return playtest::textOf(*label);
        return std::nullopt;
    };
    for (const bool advanced : {false, true}) {
        const TreasureRules& rules = advanced ? kAdvancedTreasure : kNormalTreasure;
        // The counts sit around the points where the charge changes: none or one for a single
        // draw, and nine, ten or eleven for a ten-draw.
        for (const std::int64_t tickets : {0, 1, 4, 9, 10, 11}) {
            for (const bool ten : {false, true}) {
                const DrawCharge charge = ten ? tenCharge(rules, tickets) : singleCharge(rules, tickets);
                const std::int64_t used = tickets - charge.ticketsLeft;
                // With VIP level 0 and the daily flag off there is no free draw to replace the
                // paid one, and 5000 silver covers the dearest draw.
                play(fmt::format("open GameMainScene\nset silver 5000\nset vip 0\nset pref.dayFirstTreasure false\n"
                                 "set pref.{} {}\nopen {}\nwait 0.5",
                                 rules.ticketKey, tickets, advanced ? "TreasureAdvLayer" : "TreasureLayer"));
                const std::string button = ten ? "tenRaffle" : "oneRaffle";
                const std::string where =
                    fmt::format("{} {} tickets {}", advanced ? "advanced" : "normal", tickets, button);
                EXPECT_EQ(labelled(button + "/tickets"),
                          used > 0 ? std::optional(fmt::format("{}张", used)) : std::nullopt)
                    << where;
                // A price of 0 is shown only if no ticket is used either. A normal ten-draw with 4
                // tickets shows both labels, 4 tickets and 270 silver; with 10 tickets it shows
                // only the tickets.
                const bool showsSilver = charge.silver > 0 || used == 0;
                EXPECT_EQ(labelled(button + "/silver"),
                          showsSilver ? std::optional(std::to_string(charge.silver)) : std::nullopt)
                    << where;

                play("tap " + button);
                // A ten-draw with exactly 10 tickets still asks, with 0 silver in its question, so
                // the dialog depends on the question and not on the price.
                if (charge.question.empty()) {
                    EXPECT_FALSE(shown("Dialog")) << where;
                } else {
                    EXPECT_EQ(labelled("Dialog/content"), charge.question) << where;
                    EXPECT_THAT(charge.question, testing::HasSubstr(std::to_string(charge.silver))) << where;
                    play("tap Dialog/okSprite");
                }
                EXPECT_TRUE(shown("TreasureResultLayer")) << where;
                // A ticket may be among the prizes, but no more than the ones shown are taken.
                EXPECT_GE(prefs().getInteger(rules.ticketKey), charge.ticketsLeft) << where;
            }
        }
    }
}

} // namespace
} // namespace tarnvale
