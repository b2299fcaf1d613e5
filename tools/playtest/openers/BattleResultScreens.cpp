/*
 * Shows the screens that end or interrupt a battle over a real battle that has been paused, so
 * that none has to be played up to. An opener takes its words, has battlefield() or arena()
 * replace the scene and halt the battle in it, and adds its screen to that scene at kResultZ. The
 * order matters: a screen added before the replacement would be left behind in the old scene. The
 * words are used up as they are read, so the order of the reads is the order on the command line.
 */
#include "app/common/Screens.h"
#include "app/layers/battle/GameEndLayer.h"
#include "app/layers/battle/LoseLayer.h"
#include "app/layers/battle/LoseLayerA.h"
#include "app/layers/battle/LotteryLayer.h"
#include "app/layers/battle/ResultParts.h"
#include "app/layers/battle/ResurgenceLayer.h"
#include "app/layers/battle/UpgradeLayer.h"
#include "app/layers/battle/WinLayer.h"
#include "playtest/BattlePreview.h"
#include "playtest/Screens.h"

#include <set>

namespace playtest {
namespace {

using namespace tarnvale;

template <class T>
Handle<T> findIn(Node& node) {
    // The search is depth first and tests the node itself before its children, so the first match
    // in tree order wins. A tree without a T gives a null handle.
    if (auto* found = dynamic_cast<T*>(&node))
        return found;
    for (Node* child : node.children())
        if (Handle<T> found = findIn<T>(*child))
            return found;
    return nullptr;
}

// Each call takes one word off the line, so callers must read in the order of the command's usage.
// Once the line is used up, every later call gives its fallback.
int wordOr(Words& words, int fallback) {
    return words.empty() ? fallback : words.integer();
}

/// A story battle's field, the battle standing still on it; with `fought`, it is first played to a victory on
/// automatic.
Handle<DCombatManagerNode> battlefield(Session& session, int level, int difficulty, bool fought = false) {
    // A LevelsMap makes the preview a story battle; arena() passes a plain number for a duel.
    Director::current().replaceSceneWith(create<BattlePreview>(LevelsMap(level, difficulty)));
    session.frame();
    Handle<DCombatManagerNode> battle = findIn<DCombatManagerNode>(runningScene());
    // Without `fought` the condition stops before runUntil(), and the battle is halted after its
    // first frame. With it, a battle not won within 600 seconds ends the command with an error.
    if (fought && !session.runUntil([&] { return battle->model().won(); }, 600s))
        throw Error("the battle is not won on automatic");
    battle->pauseCombat();
    if (const auto line = runningScene().find("line"))
        line->setVisible(false);
    // Called only when the battle is paused and the "line" node is hidden, so the backdrop is
    // reported in its final state.
    session.backdropReady();
    return battle;
}

Handle<DChallengeManagerNode> arena(Session& session) {
    // The duel is at stage 1 whatever the command says: the STAGES and COINS of the openers go to
    // the result screen alone.
    Director::current().replaceSceneWith(create<BattlePreview>(1));
    session.frame();
    Handle<DChallengeManagerNode> duel = findIn<DChallengeManagerNode>(runningScene());
    duel->pauseCombat();
    if (const auto line = runningScene().find("line"))
        line->setVisible(false);
    session.backdropReady();
    return duel;
}

/// The words left on the line.
std::set<std::string> flags(Words& words) {
    // This empties the line, so the numbers must be read before it. A set drops order and repeats:
    // "doubled fought fought" gives the same as "fought doubled".
    std::set<std::string> found;
    while (!words.empty())
        found.insert(words.text());
    return found;
}

/// Makes a level-up due, as the battle's experience would.
void levelUpDue() {
    player().setExp(player().getMaxExp());
}

// open LotteryLayer [EXP [LEVELLED_UP [LEVEL [DIFFICULTY]]]] [fought]
void openLottery(Session& session, Words& words) {
    // For example, "100 1 5 2 fought" gives 100 experience, a level-up, and level 5 at difficulty
    // 2, played to its victory first. Any LEVELLED_UP but 0 counts as yes.
    const int exp = wordOr(words, 60);
    const bool levelledUp = wordOr(words, 0) != 0;
    const int level = wordOr(words, 1), difficulty = wordOr(words, 1);
    const auto battle = battlefield(session, level, difficulty, flags(words).contains("fought"));
    // The experience is filled after the battle has been set up or played, and before the screen
    // is made, which may then read it.
    if (levelledUp)
        levelUpDue();
    runningScene().addChild(makeScreen(kLotteryLayer, exp, levelledUp, battle, false), kResultZ);
}

// open UpgradeLayer [EXP [LEVEL]]
void openUpgrade(Session& session, Words& words) {
    const int exp = wordOr(words, 60);
    const auto battle = battlefield(session, wordOr(words, 1), 1);
    // Unlike in the lottery, the level-up is not optional here, since it is what this screen is
    // about.
    levelUpDue();
    runningScene().add<UpgradeLayer>(exp, battle)->setZ(kResultZ);
}

// open WinLayer [LEVEL [DIFFICULTY]] [fought] [doubled]: "doubled" as if the VIP rule had doubled the experience.
void openWin(Session& session, Words& words) {
    const int level = wordOr(words, 1), difficulty = wordOr(words, 1);
    // Kept in a variable because two flags are looked up, and a second call of flags() would find
    // the line empty.
    const std::set<std::string> given = flags(words);
    const auto battle = battlefield(session, level, difficulty, given.contains("fought"));
    runningScene().addChild(makeScreen(kWinLayer, battle, given.contains("doubled")), kResultZ);
}

// open WinLayerChallenge [STAGES [COINS]]
void openDuelWin(Session& session, Words& words) {
    const int stages = wordOr(words, 44), coins = wordOr(words, 3600);
    const auto duel = arena(session);
    runningScene().addChild(makeScreen(kWinLayerChallenge, duel, stages, coins), kResultZ);
}

// open ResurgenceLayer [LEVEL]
void openRevive(Session& session, Words& words) {
    const auto battle = battlefield(session, wordOr(words, 1), 1);
    // The lambda outlives this function, so it holds its own copy of the handle, and it tests that
    // handle before it resumes the battle.
    const auto resume = [battle] {
        if (battle)
            battle->resumeCombat();
    };
    runningScene().addChild(makeScreen(kResurgenceLayer, battle, resume), kResultZ);
}

// open LoseLayerA [LEVEL [DIFFICULTY]]
void openStoryDefeat(Session& session, Words& words) {
    const int level = wordOr(words, 1), difficulty = wordOr(words, 1);
    const auto battle = battlefield(session, level, difficulty);
    runningScene().addChild(makeScreen(kLoseLayerA, battle), kResultZ);
}

// open LoseLayer [STAGES [COINS]]
void openDuelDefeat(Session& session, Words& words) {
    const int stages = wordOr(words, 12), coins = wordOr(words, 960);
    const auto duel = arena(session);
    runningScene().addChild(makeScreen(kLoseLayer, duel, stages, coins), kResultZ);
}

// open GameEndLayer
void openCredits(Session& session, Words&) {
    // The level is fixed and the handle is not needed: the battle is only the backdrop, and the
    // screen takes no arguments.
    battlefield(session, 81, 1);
    runningScene().addChild(makeScreen(kGameEndLayer), kResultZ);
}

} // namespace

Commands battleResultScreens() {
    return {
        {"LotteryLayer", openLottery},      {"UpgradeLayer", openUpgrade},   {"WinLayer", openWin},
        {"WinLayerChallenge", openDuelWin}, {"ResurgenceLayer", openRevive}, {"LoseLayerA", openStoryDefeat},
        {"LoseLayer", openDuelDefeat},      {"GameEndLayer", openCredits},
    };
}

} // namespace playtest
