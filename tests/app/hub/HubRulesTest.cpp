/*
 * Checks the rules behind the hub without opening it: which popups are queued and whose turn it
 * is, how many rewards wait, what the general says and when vitality is due. The functions read
 * preferences and the save, and some write back to them or remember where they stopped. Some
 * tables therefore reset their inputs for each case, while in others the order of the rows is part
 * of the test.
 */
#include "app/layers/hub/EntryPopups.h"
#include "app/layers/hub/HubClocks.h"
#include "app/layers/hub/RedDots.h"
#include "app/layers/hub/TownTalk.h"
#include "support/game/GameTest.h"

namespace tarnvale {
namespace {

struct HubRules : test::GameTest {
    HubRules() { startOnEmptyScene(); }

    /// "1 3" for `ActivityLayer1` and `ActivityLayer3`; the plain one is 0, and the login greeting L.
    static std::string brief(const PopupQueue& popups) {
        std::string text;
        for (const auto& popup : popups) {
            text += text.empty() ? "" : " ";
            // The last character is a number only for the numbered layers, so the two other paths
            // are sorted out first.
            text += popup.path == kContinuousLogLayer.path ? 'L'
                    : popup.path == kActivityLayer.path    ? '0'
                                                           : popup.path.back();
        }
        return text;
    }
};

TEST_F(HubRules, ThePopupQueueFollowsTheDayAndWhatThePlayerHasDeclined) {
    // Day 1 brings 0 and 1, day 2 brings 2 in their place, and day 7 neither. A greeting pushes
    // these out and stands first. Each declined key removes one popup, and DaySurpriseNode removes
    // 3.
    const struct {
        int day;
        bool greeting;
        std::vector<std::string> keys;
        const char* queue;
    } cases[] = {
        {1, false, {}, "0 1 3 5 6"},
        {1, true, {}, "L 3 5 6"},
        {1, false, {"off", "off5"}, "1 3 6"},
        {1, false, {"off1", "off3", "off6"}, "0 5"},
        {2, false, {}, "2 3 5 6"},
        {2, true, {}, "L 3 5 6"},
        {6, false, {"DaySurpriseNode"}, "2 5 6"},
        {6, false, {"off2"}, "3 5 6"},
        {7, false, {}, "3 5 6"},
    };
    for (const auto& [day, greeting, keys, queue] : cases) {
        prefs().setInteger("daysNum", day);
        db().getContLoginList().front()->setCurrent(greeting);
        for (const std::string& key : keys)
            prefs().setBool(key, true);
        EXPECT_EQ(brief(queueEntryPopups()), queue);
        // Building the queue uses up the greeting, so it has to be set again for every case that
        // wants one.
        EXPECT_FALSE(db().getContLoginList().front()->getCurrent());
        // Preferences outlast the case, and a key left on would thin out the queues that follow.
        for (const std::string& key : keys)
            prefs().setBool(key, false);
    }
}

TEST_F(HubRules, ALongQueueRotatesAndAShortOneIsShownWhole) {
    const PopupQueue five{kActivityLayer, kActivityLayer1, kActivityLayer3, kActivityLayer5, kActivityLayer6};
    // Turns show two popups and go on where the last one stopped, wrapping from 6 to 0. A short
    // queue moves that place to its own length: after the pair the five go on from index 2 with "3
    // 5", and after the single one from index 1 with "1 3". The empty queue in between changes
    // nothing.
    const std::pair<PopupQueue, const char*> entries[] = {
        {five, "0 1"},
        {five, "3 5"},
        {five, "6 0"},
        {five, "1 3"},
        {{kActivityLayer5, kActivityLayer6}, "5 6"},
        {{}, ""},
        {five, "3 5"},
        {{kActivityLayer6}, "6"},
        {five, "1 3"},
    };
    for (const auto& [queue, turn] : entries)
        EXPECT_EQ(brief(takeTurn(queue)), turn);
}

TEST_F(HubRules, EveryKindOfRewardIsCountedUntilItIsClaimed) {
    EXPECT_EQ(pendingRewards(), 1); // The calendar's first day.
    db().getLoginRewardList().front()->getReward();
    // Each step adds to the state left by the one before. Claims are stored in opposite ways:
    // EverytimePay10Flag turns false when its reward is taken, while chantersReward1 and
    // levelReward10 turn true.
    const std::pair<const char*, int> steps[] = {
        {"set pref.FirstPayNodeFlag 1", 1},
        {"set pref.FirstPayNodeFlag 2", 0},
        {"set pref.EverytimePayCount 30", 2},
        {"set pref.EverytimePay10Flag false", 1},
        {"set pref.EverytimePayCount 29", 0},
        {"set cleared 11\nset level 4", 0},
        {"set cleared 12\nset level 4", 1},
        {"set pref.chantersReward1 true", 0},
        {"set level 12", 2},
        {"set pref.levelReward10 true", 1},
        {"set level 50", 7},
    };
    for (const auto& [script, count] : steps) {
        play(script);
        EXPECT_EQ(pendingRewards(), count) << script;
    }
}

TEST_F(HubRules, TheGeneralSpeaksOfWhatIsMostPressing) {
    // The lines are named after their places, so the expected text tells which of the eight was
    // picked.
    const TownTalk talk(
        {{{"GW030", Table<std::string>({"1", "2", "3", "4", "5", "6", "7", "8"})}}, Table<std::string>({"tip"})});
    // The battle result comes first, then provender, silver and coins. Provender of 0 gives "4", 1
    // to 4 "8" and 5 to 19 "7". From 20 on, silver up to 100 gives "5", and coins up to 1000 give
    // "6". The tip is left for when nothing presses, and an empty text means silence.
    const struct {
        const char* general;
        int result;
        Amount provender, silver, coins;
        const char* line;
        // Looking at a result uses it up, even 9, which has no line. A general without lines of
        // their own leaves it in place.
        int resultAfter = 0;
    } cases[] = {
        {"GW030", 1, 0, 0, 0, "2"},       {"GW030", 2, 0, 0, 0, "3"},         {"GW030", 9, 0, 0, 0, ""},
        {"GW030", 0, 0, 0, 0, "4"},       {"GW030", 0, 1, 0, 0, "8"},         {"GW030", 0, 4, 0, 0, "8"},
        {"GW030", 0, 5, 0, 0, "7"},       {"GW030", 0, 19, 0, 0, "7"},        {"GW030", 0, 20, 100, 0, "5"},
        {"GW030", 0, 20, 101, 1000, "6"}, {"GW030", 0, 20, 101, 1001, "tip"}, {"mute", 0, 20, 101, 1001, "tip"},
        {"mute", 0, 0, 101, 1001, ""},    {"mute", 1, 20, 101, 1001, "", 1},
    };
    for (const auto& row : cases) {
        prefs().setInteger(kBattleResultKey, row.result);
        player().setProvender(row.provender);
        player().setSilver(row.silver);
        player().setCoins(row.coins);
        EXPECT_EQ(talk.nextLine(row.general).value_or(""), row.line) << "case " << &row - cases;
        EXPECT_EQ(prefs().getInteger(kBattleResultKey), row.resultAfter);
    }
}

TEST(HubClocks, TalkIsDueEachMinuteAndVitalityEveryFifth) {
    // For vitality the small steps add up: 59 + 2 + 58 + 180 = 299 is not enough, and 11 more make
    // it due at 310. The 10 seconds over are dropped, since another 299 do not suffice and the
    // next single second does.
    const struct {
        double seconds;
        bool talk, vitality;
    } steps[] = {{59, false, false}, {2, true, false},   {58, false, false}, {180, false, false},
                 {11, true, true},   {299, true, false}, {1, false, true}};
    HubClocks clocks;
    for (const auto& step : steps) {
        const HubClocks::Due due = clocks.advance(Seconds(step.seconds));
        EXPECT_EQ(std::pair(due.talk, due.vitality), std::pair(step.talk, step.vitality)) << "step " << &step - steps;
    }
}

} // namespace
} // namespace tarnvale
