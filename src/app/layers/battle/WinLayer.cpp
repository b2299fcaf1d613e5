/*
 * Shows the result of a won story battle or duel, and hands out the rewards while the screen is
 * still being built. onCreate() obtains the rewards first, then builds the layout and fills in the
 * figures; onEnter() slides the panel into place and only then wires the buttons, sends off the
 * stars and runs the guide. The handle given at construction decides the form, which isChallenge()
 * reads from duel_. The button handlers share two latches: settled_ for the battle's settlement
 * and buttonOff for leaving the screen.
 */
#include "app/layers/battle/WinLayer.h"

#include "app/common/CommonUtil.h"
#include "app/common/NewbieGuideDetection.h"
#include "app/common/Screens.h"
#include "app/common/Version.h"
#include "app/common/YanhuaLayer.h"
#include "app/configs/GameTables.h"
#include "app/layers/battle/ResultParts.h"
#include "engine/animation/Particles.h"
#include "native/rules/Ids.h"

namespace tarnvale {
namespace {

constexpr Color kBackdrop{0, 0, 0, 180};
constexpr float kRise = 100;
constexpr Seconds kFlight = 0.4s;
constexpr std::string_view kLitStar = "UI_win_xingxing.png";
/// The level whose next button leads to the end of the second chapter.
constexpr int kSecondChapterEnd = 66;
/// The reduced first package holds the levels up to this one.
constexpr int kReducedPackageLevels = 12;

} // namespace

WinLayer::WinLayer(Handle<DCombatManagerNode> battle, bool doubledExp)
    : LayerObj(kBackdrop), combatManager_(std::move(battle)), doubledExp_(doubledExp) {}

WinLayer::WinLayer(Handle<DChallengeManagerNode> duel, int stages, Amount coins)
    : LayerObj(kBackdrop), duel_(std::move(duel)), levels_(stages), gold_(coins) {}

void WinLayer::onCreate() {
    // The rewards are drawn before the layout is built, so that their pictures decode beside its own.
    // The duel's short "well done"; the story's feast in the street, for as long as the screen stays.
    if (isChallenge())
        playMusic(KMUNSIC::SUCCEED, Audio::Repeat::Once);
    else
        playMusic(KMUNSIC::VICTORY);
    // The two forms pay at different moments: rollDuelGems() only rolls and challengeStatistics()
    // grants the gems further down, while rollAward() has already paid by the time it returns.
    if (isChallenge()) {
        prop_ = rollDuelGems(levels_, Random::current());
        prefetchRewards(prop_);
    } else {
        award_ = rollAward();
        prefetchRewards(award_.prop, award_.equip);
    }
    layout_ = loadLayout("resources/csb/WinLayer.csb");
    layout_->setZ(kPanelZ);
    placeHero(*layout_->require("hero"), "shengji2", 2);
    shieldTouches();
    const auto panel = layout_->require("panel");
    home_ = panel->require("win_home_button");
    offerToGuide("home_", home_);
    for (const char* bar : {"expBar", "goldBar"})
        panel->require<ProgressBar>(bar)->setPercent(0);
    // The duel keeps only win_home_button_mode of the three buttons; the story hides that one and
    // keeps the other two.
    if (isChallenge()) {
        home_->setVisible(false);
        panel->require("win_next_button")->setVisible(false);
        challengeStatistics();
    } else {
        panel->require("win_home_button_mode")->setVisible(false);
        statistics();
    }
}

void WinLayer::onEnter() {
    // The resting place must be read before the panel is moved: a layout at (480, 320) starts at
    // (480, 220) and comes back to (480, 320).
    const Vec2 place = layout_->position();
    layout_->setPosition(place - Vec2{0, kRise});
    layout_->setOpacity(0);
    layout_->run(act::fadeIn(0.3s));
    // The handlers are attached when the move ends, so a tap during that half second starts
    // nothing.
    layout_->run(act::sequence({act::moveTo(0.5s, place, Ease::SineOut), act::call([this] {
                                    createButtonEvent();
                                    effect();
                                    refresh();
                                })}));
}

Award WinLayer::rollAward() const {
    const DCombatManagerNode& battle = *combatManager_;
    // The qualified name is needed, because inside the class a bare `statistics` finds the member
    // function, which takes no arguments. The call pays the player besides reporting the award, so
    // it must run once for a victory, even though this method is const.
    return tarnvale::statistics({.levelNumber = battle.getLevelsMap().number(),
                                 .difficulty = battle.getLevelsMap().getHardLevel(),
                                 .stars = battle.getCombatStar(),
                                 .tasks = payoutOf(battle.getTaskManager())},
                                Random::current());
}

void WinLayer::statistics() {
    const auto panel = layout_->require("panel");
    panel->require<Label>("expText")->setText(std::to_string(award_.exp));
    panel->require<Label>("goldText")->setText(std::to_string(award_.gold));
    panel->require<Label>("doubleText")->setText(doubledExp_ ? "x2" : "");
    fillRewards(*panel->require<ListView>("articlelist"), award_.prop, award_.equip);
}

void WinLayer::challengeStatistics() {
    const auto panel = layout_->require("panel");
    panel->require<Label>("expText")->setText("0");
    panel->require<Label>("goldText")->setText(std::to_string(gold_));
    panel->require<Label>("doubleText")->setText("");
    fillRewards(*panel->require<ListView>("articlelist"), prop_);
    // Grants the same map that was rolled in onCreate() and listed just above; a second call would
    // grant it again.
    grantGems(prop_);
}

void WinLayer::effect() {
    layout_->require("ray")->run(act::forever(act::rotateBy(5s, 360)));
    // Both forms show the stars their battle node counts: the duel's grow with the stages won.
    const BattleNode* battle = isChallenge() ? static_cast<const BattleNode*>(duel_.get()) : combatManager_.get();
    // Without a battle node there are no stars, and the star sequence is skipped.
    const int stars = battle ? battle->getCombatStar() : 0;
    if (stars >= 1) {
        const Vec2 first = layout_->require("panel/star1")->position();
        // The landing of the first star drives the rest. With three stars, star 1 flies, its
        // landing lights slots 1 and 2 together and sends off the last star, which lights slot 3
        // another 0.4 s later.
        flyStar(1, first + Vec2{-120, -90}, [this, stars] {
            lightStar(1);
            if (stars >= 2)
                lightStar(2);
            if (stars >= 3) {
                const Vec2 third = layout_->require("panel/star3")->position();
                flyStar(3, third + Vec2{120, -90}, [this] { lightStar(3); });
            }
        });
    }
    // Behind the hero and the results, so that the title, the stars and the figures read while they burst.
    const auto fireworks = addChild(create<YanhuaLayer2>(), kPanelZ - 1);
    fireworks->setY(kRise);
}

void WinLayer::flyStar(int slot, Vec2 from, std::function<void()> landed) {
    const auto target = layout_->require("panel/star" + std::to_string(slot));
    // The flying star is a temporary sprite beside its target, under the same parent, so that
    // `from` and the target's position share one coordinate system.
    const auto star = target->parent()->add<Sprite>(kLitStar);
    star->setZ(2);
    star->setPosition(from);
    star->setScale(1.2f);
    const Vec2 to = target->position();
    // One point serves as both controls of the curve: midway across and 80 above the higher end. A
    // flight from (100, 200) to (220, 290) bends towards (160, 370).
    const Vec2 bend{(from.x + to.x) / 2, std::max(from.y, to.y) + 80};
    star->run(act::spawn({act::bezierTo(kFlight, bend, bend, to, Ease::SineIn), act::scaleTo(kFlight, 1)}));
    // The delay equals the flight time, so `landed` runs as the star arrives, just before the
    // sprite removes itself.
    star->run(act::sequence({act::delay(kFlight), act::call(std::move(landed)), act::removeSelf()}));
}

void WinLayer::lightStar(int slot) {
    const auto star = layout_->require<Sprite>("panel/star" + std::to_string(slot));
    star->setPicture(kLitStar);
    star->add<Particles>("resources/particle/ui_star.plist")->setPosition(star->contentSize().centre());
}

void WinLayer::createButtonEvent() {
    const auto panel = layout_->require("panel");
    onResultButton(*panel->require<Button>("win_home_button"), [this] {
        settle();
        if (buttonOff)
            return;
        buttonOff = true;
        // The story's way home stores the victory before the hub opens; the duel's button goes
        // there without writing it.
        prefs().setInteger(kBattleResultKey, int(BattleResult::Victory));
        goToHub();
    });
    onResultButton(*panel->require<Button>("win_home_button_mode"), [this] {
        settle();
        if (buttonOff)
            return;
        buttonOff = true;
        goToHub();
    });
    onResultButton(*panel->require<Button>("win_next_button"), [this] {
        settle();
        if (!buttonOff)
            onNext();
    });
}

// Settles the battle once, however many taps arrive. The handlers call this before they look at
// buttonOff, and a next button answered by a dialog can be tapped again.
void WinLayer::settle() {
    if (settled_)
        return;
    settled_ = true;
    if (combatManager_)
        combatManager_->getStatistics().settlement();
    else if (duel_)
        duel_->getStatistics().settlement();
}

void WinLayer::onNext() {
    // Relies on combatManager_ being set: the next button is hidden in the duel, where it is null.
    const int level = combatManager_->getLevelsMap().number();
    const int next = level + 1;
    // After level 12, `next` is 13 and exceeds the limit, so a dialog opens instead. buttonOff
    // stays false, which leaves the way home usable.
    if (isFistVersion() && next > kReducedPackageLevels) {
        addChild(CommonUtil::confirm2(), Dialog::kZ);
        return;
    }
    buttonOff = true;
    const Handle<Node> scene = &runningScene();
    // Level 66 passes its own id with "_e" added, while level 20 passes the plain id of level 21.
    if (level == kSecondChapterEnd)
        addScreen(runningScene(), kDiary6Layer, levelIdOf(level) + "_e", scene);
    else
        addScreen(runningScene(), kDiary4Layer, levelIdOf(next), scene);
    // Comes last, because the layer may be destroyed once its parent lets go of it.
    removeFromParent();
}

void WinLayer::refresh() {
    NewbieGuideDetection(*this, GuideType::BattleResult);
}

} // namespace tarnvale
