/*
 * Checks when stamina mails come and go, what they pay, and how the mail list reacts to taps and
 * swipes. The first tests call staminaStep() with chosen times and read the records from the
 * database; the later ones open the layer and work it by script.
 */
#include "app/objects/rewards/MailRules.h"
#include "support/game/GameTest.h"

#include <fmt/core.h>

namespace tarnvale {
namespace {

class Mailbox : public test::GameTest {
protected:
    Mailbox() { startOnEmptyScene(); }

    // Finds the mail by its title. One that was never created also counts as Withdrawn, so the two
    // cases look the same to a test.
    static MailState stateOf(StaminaMail mail) {
        for (MailData* record : db().getMailList())
            if (record->getTitle() == (mail == StaminaMail::Noon ? "午间体力" : "晚间体力"))
                return record->getState();
        return MailState::Withdrawn;
    }
};

TEST_F(Mailbox, EachStaminaMailComesOnceInsideItsWindowAndGoesOutsideIt) {
    const struct {
        const char* time;
        MailState noon;
        MailState evening;
    } openings[] = {
        {"2026-03-02 11:59:59", MailState::Withdrawn, MailState::Withdrawn},
        {"2026-03-02 12:00", MailState::New, MailState::Withdrawn},
        {"2026-03-02 13:30", MailState::New, MailState::Withdrawn},
        {"2026-03-02 14:00:59", MailState::New, MailState::Withdrawn},
        {"2026-03-02 14:01", MailState::Withdrawn, MailState::Withdrawn},
        // The noon mail was given today, so it does not return before the next day.
        {"2026-03-02 13:00", MailState::Withdrawn, MailState::Withdrawn},
        {"2026-03-02 17:59", MailState::Withdrawn, MailState::Withdrawn},
        {"2026-03-02 20:00:59", MailState::Withdrawn, MailState::New},
        {"2026-03-02 20:01", MailState::Withdrawn, MailState::Withdrawn},
    };
    // The rows build on each other and must stay in order: 13:00 finds no noon mail only because
    // 12:00 already gave it. The closing minute still belongs to the window, so 14:00:59 keeps the
    // mail and 14:01 takes it away.
    for (const auto& [time, noon, evening] : openings) {
        staminaStep(LocalTime::parse(time));
        EXPECT_EQ(stateOf(StaminaMail::Noon), noon) << time;
        EXPECT_EQ(stateOf(StaminaMail::Evening), evening) << time;
    }
    play("check pref.isGetMoon 2\ncheck pref.isGetNight 2");
}

TEST_F(Mailbox, AWithdrawnStaminaMailPaysNothing) {
    staminaStep(LocalTime::parse("2026-03-02 12:10"));
    // The record is kept across the next step, which withdraws the mail, so that claiming can be
    // tried on it afterwards.
    MailData& noon = *db().getMailList().front();
    staminaStep(LocalTime::parse("2026-03-02 15:00"));
    play("set vitality 0");
    noon.obtain();
    play("check vitality 0");
}

TEST_F(Mailbox, OnlyAClaimedMailCanBeSwipedAwayAndOnlyATapOpensOne) {
    db().createMail({.title = "军令", .content = "明日进兵。", .trigger = MailTrigger::Activity});
    db().createMail({.title = "赏赐", .content = "铜钱一串。", .item = "P0003", .num = 500});
    // Nine o'clock lies outside both stamina windows, so only the two mails made above are listed.
    // The reward, created last, is the first in the list.
    play("date \"2026-03-02 09:00\"\nopen MailLayer\nexpect mail_barbg");

    // Unclaimed, a swipe shows nothing; a touch that moves ten times opens nothing.
    play("drag MailObject#1 300 360\nexpect-no mailDelete\nexpect-no MailObjectLayer");
    // Starting from no coins, the 500 can only come from this claim.
    play("set coins 0\ntap \"赏赐\"\ntap getSprite\ncheck coins 500\nexpect MailLayer");
    // The claimed mail shows its delete button when dragged left, and dragging it back right hides
    // the button again.
    play("drag MailObject#1 300 360\nexpect mailDelete");
    play("drag MailObject#1 600 360\nexpect-no mailDelete");

    // A notice has nothing to claim: its button only closes it, and it stays unclaimed.
    play("tap \"军令\"\ntap getSprite\nexpect MailLayer\nexpect MailObject#2/mailUnObtain");
    play("drag MailObject#2 300 300\nexpect-no mailDelete");
}

TEST_F(Mailbox, AnEmptyMailboxSaysSoWithoutAScrollBar) {
    play("date \"2026-03-02 09:00\"\nopen MailLayer\nexpect nomail\nexpect-no MailObject\nexpect-no mail_barbg");
}

} // namespace
} // namespace tarnvale
