/*
 * Runs one trials game from the start panel back to the hub. The start button leads through a
 * countdown to beginRun, which sets up the throw lines, clock and feathers and then lets update
 * drive the play each frame. Animals report back as observer events, which ListenEvent turns into
 * kills, escapes and special effects. During a run a key is either in animalList_ with its animal
 * or waiting in remainAnimalKey. endRun opens the summary, whose events lead to the exchange or to
 * the hub.
 */
#include "app/layers/modes/TrialsLayer.h"

#include "app/common/Figures.h"
#include "app/common/Screens.h"
#include "app/common/YanhuaLayer.h"
#include "app/layers/modes/TrialsPanels.h"
#include "native/db/DCupTaskManager.h"
#include "native/figures/DSpineLoadManager.h"
#include "native/platform/DPay.h"

#include <fmt/format.h>

namespace tarnvale {
namespace {

constexpr std::string_view kTrialsMode = "试炼模式";
constexpr std::string_view kFreeRunsKey = "TrialsNum";
constexpr std::string_view kRunsStartedKey = "TrialsBuyNum";
constexpr double kSpawnEvery = 0.5;
constexpr double kBloodTime = 10;
constexpr double kWarningTime = 10;
constexpr float kClockGap = 10;
// Within mainNode_ this lies above the scenery, whose highest depth is 11, and the animals, whose
// highest is 10.
constexpr int kEffectZ = 100;
constexpr float kHurtBelow = 76;
constexpr Seconds kBreakTime = 0.17s;
constexpr int kBreakLastFrame = 10;
constexpr std::string_view kHurt = "resources/armatures/phone/soldier/hurt/1/hurt";
constexpr std::string_view kHurtAnimation = "xiahoudun_attack_hurt";
constexpr int kPanelZ = 200;
constexpr std::string_view kStartPanel = "resources/csb/diagramLayer.csb";
// Over the sky, under the first layer of ground and every animal born behind it.
constexpr int kHudZ = 0;

// The play area's layers of scenery, back to front, and their depths.
constexpr std::pair<std::string_view, int> kScenery[] = {{"woodNode", -1}, {"landNode1", 1}, {"landNode2", 3},
                                                         {"landNode3", 5}, {"darkNode1", 7}, {"darkNode2", 9},
                                                         {"stoneNode", 11}};

// Returns a reference, so both names live in statics; a local string would be gone by the time the
// caller reads it.
const std::string& fontFor(bool red) {
    static const std::string green = "resources/fonts/bird_g_font.fnt", redFont = "resources/fonts/bird_r_font.fnt";
    return red ? redFont : green;
}

} // namespace

void TrialsLayer::onEnter() {
    playMusic(KMUNSIC::TRAILS);
    // Chosen once by the player's level; every throw of the run passes this same pool to
    // planSpawn.
    limitMonsterList_ = monsterPool(player().getLevel());
    // The start panel's pictures decode beside the field's.
    Layout::prefetch(kStartPanel);
    layout_ = loadLayout("resources/csb/TrailsLayer.csb");
    mainNode_ = layout_->require("mainNode");
    showStartPanel();
}

void TrialsLayer::onExit() {
    running_ = false;
    DPay::levelsCompleted(kTrialsMode);
}

void TrialsLayer::showStartPanel() {
    const auto panel = add<Layout>(kStartPanel);
    panel->setZ(kPanelZ);
    tarnvale::shieldTouches(*panel);
    const auto main = panel->require("mainNode");
    main->require<Button>("diagram_begin_38")->onClick([this, panel = Handle<Node>(panel)] {
        // Both counters change the moment the start button is tapped, before the countdown, so
        // leaving during the countdown still uses up the run. The close button touches neither.
        prefs().setInteger(kRunsStartedKey, prefs().getInteger(kRunsStartedKey) + 1);
        prefs().setInteger(kFreeRunsKey, prefs().getInteger(kFreeRunsKey) - 1);
        DPay::levelsBegin(kTrialsMode);
        DCupTaskManager::getInstance().statistics(TaskEvent::ChallengeStarted, 1, "0");
        playSound(KSOUND::BUTTONNORMAL);
        panel->removeFromParent();
        startCountdown();
    });
    main->require<Button>("diagram_close_13")->onClick([this] { changeScene(); });
}

void TrialsLayer::startCountdown() {
    const auto number = add<Sprite>("challenge_big3.png");
    number->setName("countdown");
    number->setPosition(screenCentre());
    number->setZ(kPanelZ);
    const auto pop = [number](int shown) {
        number->setPicture(fmt::format("challenge_big{}.png", shown));
        number->setScale(1.4f);
        number->run(act::scaleTo(0.3s, 1, Ease::BackOut));
    };
    pop(3);
    after(1s, [pop] { pop(2); });
    after(2s, [pop] { pop(1); });
    after(3s, [this, number] {
        number->removeFromParent();
        beginRun();
    });
}

void TrialsLayer::beginRun() {
    for (const auto& [name, z] : kScenery)
        mainNode_->require(name)->setZ(z);
    // The ground lines sit inside different scenery nodes, so their own positions can't be
    // compared. Going through the screen gives heights in mainNode_'s space, where the animals are
    // placed.
    const auto lineY = [this](std::string_view path) {
        const auto line = mainNode_->require(path);
        return mainNode_->fromScreen(line->screenPosition()).y;
    };
    // Animals take the even depths between the scenery's odd ones. One born at landNode1's line
    // has depth 0, so landNode1 at 1 covers it until it rises above the ground. One that comes
    // down at darkNode1's line takes 8, in front of darkNode1 at 7 and behind darkNode2 at 9.
    bornPosY_ = {{lineY("landNode1/challenge_land_1"), 0},
                 {lineY("landNode2/challenge_land_1_0"), 2},
                 {lineY("landNode3/challenge_land_1_0_0"), 4},
                 {lineY("darkNode1/dark_land1"), 6}};
    deadPosY_ = {{lineY("darkNode1/dark_land1"), 8}, {lineY("darkNode2/dark_land1_0"), 10}};
    // The clock has to exist before the first update, which writes to its labels.
    addClockAndFeathers();
    // The number of keys is also the limit on live animals: at most 40 at a time.
    for (int key = 1; key <= kAnimalKeys; ++key)
        remainAnimalKey.push_back(key);
    running_ = true;
    everyFrame([this](Seconds elapsed) { update(elapsed.count()); });
    // The first throw is made here because update throws only when the time passes a half-second
    // mark; the next one comes at 0.5 s.
    spawn();
}

void TrialsLayer::update(double dt) {
    if (summaryFlag_ || !running_)
        return;
    const double before = countTime_;
    countTime_ += dt;
    remainTime_ -= dt;
    // Stays set for the rest of the run. Animals thrown from then on get a lowerScale of 1 in
    // place of the plan's; those already in the air keep theirs.
    if (countTime_ >= kFullSpeedAfter)
        recoverSpeed_ = true;
    // Throws when this frame crosses a multiple of kSpawnEvery. Going from 0.48 to 0.51 takes
    // floor(0.96) = 0 to floor(1.02) = 1, so an animal is thrown. A long frame that crosses
    // several marks still throws only once.
    if (std::floor(countTime_ / kSpawnEvery) > std::floor(before / kSpawnEvery))
        spawn();
    redrawClock();
}

void TrialsLayer::spawn() {
    // With every key taken the throw is skipped; a removal frees one.
    if (remainAnimalKey.empty())
        return;
    std::vector<float> born, escape;
    for (const auto& [y, z] : bornPosY_)
        born.push_back(y);
    for (const auto& [y, z] : deadPosY_)
        escape.push_back(y);
    // The plan names its lines by index, so born and escape must keep the order of bornPosY_ and
    // deadPosY_, which supply the depths for the same indexes below.
    const Spawn plan = planSpawn(dice(), visibleSize(), born, escape, limitMonsterList_, countTime_);

    // Picks a random free key. It leaves the pool before the animal is made, so no two live
    // animals share one, and only removeAnimal gives it back.
    const int slot = dice().between(0, int(remainAnimalKey.size()) - 1);
    const int key = remainAnimalKey[slot];
    remainAnimalKey.erase(remainAnimalKey.begin() + slot);

    auto animal = create<TrialsObject>(key);
    animal->addObserver(this);
    animal->setParams({.upHeight = plan.upHeight,
                       .endHeight = plan.endHeight,
                       .animalIndex = plan.kind,
                       .convertZorder = deadPosY_[plan.escapeLine].second,
                       .parentPosX = plan.x,
                       .lowerScale = recoverSpeed_ ? 1.f : plan.lowerScale});
    animal->setPosition({plan.x, bornPosY_[plan.bornLine].first});
    animalList_[key] = mainNode_->addChild(std::move(animal), bornPosY_[plan.bornLine].second);
}

// Only schedules the removal, so that callers may loop over animalList_ and an animal may be
// removed in answer to its own event. Until the timer runs, the key stays taken. A request that
// finds no entry returns early, so a key already handed back isn't added again. The sound needs
// both a monsterId and silent set to false.
void TrialsLayer::removeAnimal(int key, std::optional<std::string> monsterId, bool silent) {
    after(Seconds(0), [this, key, monsterId = std::move(monsterId), silent] {
        const auto found = animalList_.find(key);
        if (found == animalList_.end())
            return;
        if (!silent && monsterId)
            playDeadSound(*monsterId);
        if (found->second)
            found->second->removeFromParent();
        animalList_.erase(found);
        remainAnimalKey.push_back(key);
    });
}

// Counts the kill, starts two effects and asks for the removal. The effects hang on mainNode_ at
// the animal's spot, not on the animal, so they outlive it. monsterId also names the burst's
// layout, so each kind that can get here needs its own Break.csb.
void TrialsLayer::kill(int key, const std::string& monsterId) {
    const auto found = animalList_.find(key);
    if (found == animalList_.end() || !found->second)
        return;
    ++killMonsterDataList_[monsterId];
    const Vec2 at = found->second->position() + found->second->getAnimalPos();

    const auto burst = mainNode_->add<Layout>("resources/csb/" + monsterId + "Break.csb");
    burst->setPosition(at);
    burst->setZ(kEffectZ);
    burst->play(0, kBreakLastFrame);
    burst->after(kBreakTime, [burst = Handle<Node>(burst)] { burst->removeFromParent(); });

    const auto hurt = mainNode_->addChild(DSpineLoadManager::getInstance().createSpineAnimation(kHurt), kEffectZ);
    hurt->setPosition(at - Vec2{0, kHurtBelow});
    hurt->setAnimation(kHurtAnimation, {.onComplete = [hurt = Handle<Node>(hurt)] {
                           if (hurt)
                               hurt->removeFromParent();
                       }});
    removeAnimal(key, monsterId, false);
}

// The animal goes without a sound or an entry in the tally, and costs one feather. Feathers vanish
// from the left: the first loss leaves remainHp_ at 7, and 8 - 7 gives feather_1. An escape
// reported after the last feather finds no such name, and endRun ignores the repeat.
void TrialsLayer::escape(int key) {
    removeAnimal(key, std::nullopt, true);
    --remainHp_;
    if (const auto feather = featherList_.find(fmt::format("feather_{}", sumHp_ - remainHp_));
        feather != featherList_.end() && feather->second)
        feather->second->removeFromParent();
    if (remainHp_ <= 0)
        endRun();
}

// Acts on all live animals, the tapped amulet included, which is why its event's payload isn't
// read. Blood still gives its time. Amulets, bubbles and devils are just removed with their sound,
// so a devil cleared this way doesn't end the run. The rest count as kills. The loop runs over a
// copy, so it doesn't depend on what these calls do to animalList_.
void TrialsLayer::amulet() {
    runningScene().addChild(create<YanhuaLayer2>(), kEffectZ);
    const auto live = animalList_;
    for (const auto& [key, animal] : live) {
        if (!animal)
            continue;
        const std::string& kind = animal->kind();
        if (kind == kBlood)
            blood(key);
        else if (kind == kAmulet || kind == kBubble || kind == kDevil)
            removeAnimal(key, kind, false);
        else
            kill(key, kind);
    }
}

// Adds the time and turns the clock red for the length of a blink: 95 seconds left become 105. The
// closing call restores green only if the low-time warning hasn't begun.
void TrialsLayer::blood(int key) {
    remainTime_ += kBloodTime;
    removeAnimal(key, std::string(kBlood), false);
    setClockRed(true);
    // A second blood during the blink starts it afresh and drops the pending call, which would
    // have turned the clock green too early.
    clockPoint_->stopAllActions();
    clockPoint_->run(act::sequence({act::blink(1s, 5), act::call([this] {
                                        if (!timeChangeState_)
                                            setClockRed(false);
                                    })}));
    // Made after setClockRed, which replaces seconds_, so its place is worked out from the label
    // now on screen.
    const auto bonus = hud_->add<BitmapLabel>(fontFor(false), "+10");
    bonus->setAnchor({0, 0.5f});
    bonus->setPosition(seconds_->position() + Vec2{seconds_->contentSize().width + kClockGap, 0});
    bonus->run(act::sequence({act::fadeOut(2s), act::removeSelf()}));
    redrawClock();
}

// Loops over the list itself, since removeAnimal erases later. For the same reason the tapped
// bubble is still listed and gets its reduce() too.
void TrialsLayer::bubble(int key) {
    removeAnimal(key, std::string(kBubble), false);
    for (const auto& [other, animal] : animalList_)
        if (animal)
            animal->reduce();
}

// The last feather and a trails_GameOver event can both lead here, and summaryFlag_ lets only the
// first through. The flag also stops update. Animals still in the air are cleared silently and
// uncounted, and the summary gets the tally as it stands.
void TrialsLayer::endRun() {
    if (summaryFlag_)
        return;
    summaryFlag_ = true;
    running_ = false;
    const auto live = animalList_;
    for (const auto& [key, animal] : live)
        removeAnimal(key, std::nullopt, true);
    auto summary = create<TrialsSummary>(killMonsterDataList_);
    summary->addObserver(this);
    summary_ = addChild(std::move(summary), kPanelZ);
}

// Puts the exchange in the summary's place. The points are the banked total with this run's added,
// still unsaved; the exchange stores what is left of them when it closes.
void TrialsLayer::exchangeNow(Amount points) {
    sumScoreNum_ = points;
    if (summary_)
        summary_->removeFromParent();
    auto exchange = create<TrailsExchange>(points);
    exchange->addObserver(this);
    summary_ = addChild(std::move(exchange), kPanelZ);
}

// Each event carries its own payload type. std::any_cast converts nothing and throws
// std::bad_any_cast on a mismatch, so a sender must pack the very type named here.
void TrialsLayer::ListenEvent(Observer id, const std::any& payload) {
    switch (id) {
    case Observer::trails_fall: {
        const auto [key, z] = std::any_cast<std::pair<int, int>>(payload);
        if (const auto found = animalList_.find(key); found != animalList_.end() && found->second)
            found->second->setZ(z);
        break;
    }
    case Observer::trails_killOneAnimal: {
        const auto& [key, monster] = std::any_cast<const std::pair<int, std::string>&>(payload);
        kill(key, monster);
        break;
    }
    case Observer::trails_loseOneAnimal: escape(std::any_cast<int>(payload)); break;
    case Observer::trails_amulet: amulet(); break;
    case Observer::trails_blood: blood(std::any_cast<const std::pair<int, std::string>&>(payload).first); break;
    case Observer::trails_bubble: bubble(std::any_cast<const std::pair<int, std::string>&>(payload).first); break;
    case Observer::trails_GameOver: endRun(); break;
    case Observer::trails_nowBuy: exchangeNow(std::any_cast<Amount>(payload)); break;
    case Observer::trails_close:
    case Observer::trails_exchangeEnd: changeScene(); break;
    default: break;
    }
}

void TrialsLayer::changeScene() {
    goToHub();
}

void TrialsLayer::addClockAndFeathers() {
    // The clock and the feathers hang in the sky, behind the ground and whatever is thrown up from it, so that an
    // animal at the top of its arc is never hidden by them. The node has the screen's coordinates.
    hud_ = mainNode_->add<Node>();
    hud_->setName("hud");
    hud_->setZ(kHudZ);
    // Puts the node's origin at the screen's corner, so that its children can be placed by
    // visibleSize().
    hud_->setPosition(mainNode_->fromScreen({0, 0}));

    const Size size = visibleSize();
    clockPoint_ = hud_->add<Sprite>("green_p.png");
    clockPoint_->setPosition({size.width / 2, size.height - clockPoint_->contentSize().height});
    minutes_ = hud_->add<BitmapLabel>(fontFor(false));
    minutes_->setName("minutes");
    // The minutes hang by their right edge and the seconds by their left, so both keep their gap
    // to the point however wide the digits are.
    minutes_->setAnchor({1, 0.5f});
    minutes_->setPosition(clockPoint_->position() - Vec2{kClockGap, 0});
    seconds_ = hud_->add<BitmapLabel>(fontFor(false));
    seconds_->setName("seconds");
    seconds_->setAnchor({0, 0.5f});
    seconds_->setPosition(clockPoint_->position() + Vec2{kClockGap, 0});
    redrawClock();

    for (int feather = 1; feather <= kFeathers; ++feather) {
        const auto picture = hud_->add<Sprite>("challenge_feather.png");
        const Size each = picture->contentSize();
        // On a screen 1000 wide with pictures 40 wide, feather 1 stands at 1000 - 8 * 40 = 680 and
        // feather 8 at 960. escape relies on this left-to-right numbering.
        picture->setPosition({size.width - float(kFeathers + 1 - feather) * each.width, size.height - each.height});
        const std::string name = fmt::format("feather_{}", feather);
        picture->setName(name);
        featherList_[name] = picture;
    }
}

void TrialsLayer::setClockRed(bool red) {
    clockPoint_->setPicture(red ? "red_p.png" : "green_p.png");
    // The braces copy both handles, so label still means the old label while the member receives
    // the new one. The text, anchor, position and name carry over. Other methods must reach the
    // labels through the members, because a handle kept from before points to a removed label.
    for (const Handle<BitmapLabel>& label : {minutes_, seconds_}) {
        const std::string text = label->text();
        auto replacement = create<BitmapLabel>(fontFor(red), text);
        replacement->setAnchor(label->anchor());
        replacement->setPosition(label->position());
        replacement->setName(label == minutes_ ? "minutes" : "seconds");
        label->removeFromParent();
        (label == minutes_ ? minutes_ : seconds_) = hud_->addChild(std::move(replacement));
    }
}

void TrialsLayer::redrawClock() {
    // Happens once, at the first redraw with 10 seconds or less. The colour changes before the
    // texts are written because setClockRed replaces the labels. The flag isn't cleared again, so
    // a later blood leaves the clock red.
    if (!timeChangeState_ && remainTime_ <= kWarningTime) {
        timeChangeState_ = true;
        setClockRed(true);
    }
    const auto [minutes, seconds] = clockText(remainTime_);
    minutes_->setText(minutes);
    seconds_->setText(seconds);
}

} // namespace tarnvale
