/*
 * Runs a story battle from the node's first entry to its end screen. onEnter builds the battle and
 * registers observerCombat, which offers an event to relayToHud first and then passes it to the
 * heads-up layer, the battlefield or a handler of its own. Starting or finishing a task sends out
 * a story cue, and the endStory event that answers it lets the battle go on. Both hud_ and field_
 * may be unset, and the news is then handled without them.
 */
#include "app/layers/battle/CombatLayer.h"

#include "app/common/Figures.h"
#include "app/layers/battle/CombatUiLayer.h"
#include "app/layers/battle/MapScene.h"
#include "app/layers/battle/StoryWinRules.h"
#include "app/objects/battle/BattlefieldNews.h"
#include "native/platform/DCommon.h"
#include "native/rules/Limits.h"

#include <fmt/core.h>

namespace tarnvale {

namespace {

using Type = CombatEvent::Type;

constexpr int kResultsZ = 1500;
// The battle starts the next task on its first step after a dialogue, when the hero stands where it begins.
constexpr Seconds kNextDialogueWait{0.1};

std::string timedLine(const CombatTask& task, float seconds) {
    return fmt::format("{}  倒计时：{:.1f}", task.getName(), seconds);
}

} // namespace

CombatLayer::CombatLayer(Handle<MapScene> field, std::string levelId)
    : field_(std::move(field)), levelId_(levelId.empty() ? std::string(kDefaultLevel) : std::move(levelId)) {}

void CombatLayer::onEnter() {
    Node::onEnter();
    // The battle is made once, so entering again keeps the one under way.
    if (!combatManager_)
        createCombatManager();
}

// The difficulty and limit_ are read only here, so setSelectDiff and setLimitWith have an effect
// only before the first entry.
void CombatLayer::createCombatManager() {
    const HeroLook look = heroReloading();
    const std::string model = heroModel(look);
    combatManager_ = addChild(DCombatManagerNode::create(PlayerData::kHeroId, model, levelId_, difficulty_));
    dressHero(look);
    // Registered after combatManager_ is set, since combatSucceed uses it without a check.
    combatManager_->registerCallback([this](const CombatEvent& event) { observerCombat(event); });
    if (limit_) {
        combatManager_->setMapWidth(*limit_);
        if (field_)
            field_->MoveLayer(getHero().getPositionX());
    }
    createObstacles();
    playBattleMusic();
}

void CombatLayer::createObstacles() {
    for (int index = 0; index < combatManager_->getObstacleSize(); ++index)
        if (ObstacleItem* item = combatManager_->getObstacleFormIndex(index))
            sendEvent(Observer::mapObstacleCreateAndRect, ObstacleRecord::of(*item));
}

// Stops the battle alone. The heads-up layer holds its own refills in pauseGame, while
// resumeCombat below restarts both.
void CombatLayer::pauseCombat() {
    if (combatManager_)
        combatManager_->pauseCombat();
}

void CombatLayer::resumeCombat() {
    if (combatManager_)
        combatManager_->resumeCombat();
    if (hud_)
        hud_->resume();
}

std::optional<LevelsMap> CombatLayer::storyLevel() const {
    if (!combatManager_)
        return std::nullopt;
    return combatManager_->getLevelsMap();
}

void CombatLayer::observerCombat(const CombatEvent& event) {
    if (relayToHud(event))
        return;
    switch (event.type()) {
    case Type::HpChangeSoldier:
        playSound("music/cut_2.mp3");
        if (!hud_)
            return;
        if (event.getId() == CombatEvent::kBoss)
            hud_->createBossBar(event.getSoldierData().getName(), float(event.getHp()), event.getSoldierData().getId());
        else if (event.getId() == CombatEvent::kGeneral)
            hud_->updateGreatSoldierBar(float(event.getHp()));
        return;
    case Type::SoldierDead:
        if (hud_ && event.getId() == CombatEvent::kBoss)
            hud_->createBossBar("", 0);
        return;
    case Type::HpChangeGate:
        playSound("music/hitgate.mp3");
        if (hud_ && event.getId() == CombatEvent::kFriend)
            hud_->gateHurt();
        // The listener gets a pointer to the event itself, not a copy, so it must not keep it
        // beyond this call.
        sendEvent(Observer::mapAttackObstacle, &event);
        return;
    case Type::MoveUpdate:
        if (field_)
            field_->MoveLayer(getHero().getPositionX());
        return;
    case Type::CombatSucceed: return combatSucceed();
    case Type::CombatFailed: return combatFailed();
    case Type::NotifStartTask: return notifStartTask(event);
    case Type::NotifUpdateTaskTarget: return notifUpdateTaskTarget(event);
    case Type::NotifFinishTask: return notifFinishTask(event);
    case Type::AttackSkillCallback: return sendEvent(Observer::combat_shakeScreen);
    case Type::ObstacleStateChange: {
        ObstacleItem& item = event.getItemData();
        return sendEvent(Observer::levels_Obstacle_drop,
                         ObstacleDrop{event.getHp(), std::string(event.getId()), &item, item.getIndex()});
    }
    case Type::ResumeCombo:
        if (hud_)
            hud_->updateCombo(event.getHp());
        return;
    case Type::ComboStar:
        if (hud_) {
            // Zooming away also pauses the combo read-out, so the new combo starts after it. At
            // ComboEnd the read-out is likewise resumed before endCombo is called.
            hud_->starTask();
            hud_->starCombo(event.getHp());
        }
        return;
    case Type::ComboEnd:
        if (hud_) {
            hud_->endTask();
            hud_->endCombo();
        }
        return;
    case Type::GreatSoldierIsDead:
        if (hud_)
            hud_->greatSoldierIsDead(event);
        return;
    default: return;
    }
}

void CombatLayer::notifStartTask(const CombatEvent& event) {
    if (event.getId().empty())
        return;
    const CombatTask& task = event.getData();
    // Set before the cue goes out, because a phase without a dialogue ends at once and endStory
    // then reads the flag.
    if (task.getTaskType() == CombatTaskType::Escort)
        escort_ = true;
    // Without a dialogue the phase ends at once, and its hint shows before the task's line is written.
    const std::string line = task.getTaskType() == CombatTaskType::Counting
                                 ? fmt::format("{} 0/{}", task.getName(), task.getGoalNum())
                                 : task.getName();
    sendEvent(Observer::startStory, StoryCue{std::string(event.getId()), StoryPhase::begin});
    if (hud_)
        hud_->updataSilver(line);
}

void CombatLayer::notifUpdateTaskTarget(const CombatEvent& event) {
    const CombatTask& task = event.getData();
    task.getTarget(event.getId());
    std::string line = fmt::format("{} {}/{}", task.getName(), task.getFinishNum(), task.getGoalNum());
    if (task.getTaskType() == CombatTaskType::Timed) {
        // With 12.34 s left the line ends in 12.3. Below zero nothing is written, and
        // notifFinishTask puts 0.0 there instead.
        if (task.getTime() < 0)
            return;
        line = timedLine(task, task.getTime());
    }
    if (hud_)
        hud_->updataSilver(line);
}

void CombatLayer::notifFinishTask(const CombatEvent& event) {
    const CombatTask& task = event.getData();
    if (hud_) {
        hud_->taskFinsh(task.getName());
        if (task.getTaskType() == CombatTaskType::Timed)
            hud_->updataSilver(timedLine(task, 0));
    }
    // Without an id no cue is sent, so nothing here leads on to endStory.
    if (!event.getId().empty())
        sendEvent(Observer::startStory, StoryCue{std::string(event.getId()), StoryPhase::finish});
}

void CombatLayer::ListenEvent(Observer id, const std::any&) {
    if (id == Observer::endStory)
        endStory();
}

// Runs after a begin phase and a finish phase alike, since ListenEvent drops the payload. The
// steps that must not repeat are held back by escort_ and direction_. The battle moves on even
// when there is no heads-up layer.
void CombatLayer::endStory() {
    if (combatManager_) {
        getHero().setVisible(true);
        combatManager_->taskPlayFinish();
    }
    if (!hud_)
        return;
    // The next task may begin with a dialogue of its own as soon as the battle steps on.
    hud_->endTask(kNextDialogueWait);
    if (escort_) {
        hud_->birdieHint("escort");
        escort_ = false;
    }
    // The flag belongs to the heads-up layer, so refresh runs once for that layer and not after
    // each dialogue.
    if (!hud_->direction_) {
        hud_->refresh();
        hud_->direction_ = true;
    }
}

void CombatLayer::combatSucceed() {
    if (hud_)
        hud_->starTask();
    // The win is credited before a screen is looked for, so it counts even when field_ is unset.
    // The result stays in award_ for the chests and for award().
    award_ = creditStoryWin(combatManager_->getTaskManager());
    Node* scene = field_ ? field_->parent() : nullptr;
    // The last level returns from this branch and so gets neither the fanfare nor the chests.
    if (combatManager_->getLevelsMap().number() == kLevelCount) {
        recordStoryWin(*combatManager_);
        if (scene)
            addScreen(*scene, kGameEndLayer);
        return;
    }
    // The fanfare, once, over the chests; the victory screen brings the feast's tune.
    playMusic(KMUNSIC::COMBATWIN, Audio::Repeat::Once);
    if (scene)
        if (auto chests = makeScreen(kLotteryLayer, award_.exp, award_.levelUp, combatManager_, award_.doubled))
            scene->addChild(std::move(chests), kResultsZ);
    if (hud_)
        hud_->isOpenSpecial_ = false;
}

void CombatLayer::combatFailed() {
    if (hud_)
        hud_->starTask();
    // The battle's tune gives way to the sinking banner; a revived hero fights on to a battle tune again.
    Audio::current().stopMusic();
    playSound(KSOUND::FAILURE);
    if (field_) {
        // Revival is offered only while an offer is left and the hero has fallen. With revives_
        // starting at 1, a first defeat at 0 HP brings kResurgenceLayer and a second one
        // kLoseLayerA. A defeat with the hero still standing goes straight to the loss.
        auto screen = revives_ > 0 && getHero().getHp() <= 0 ? makeScreen(kResurgenceLayer, combatManager_,
                                                                          [hud = hud_] {
                                                                              // The callback captures its own handle to the
                                                                              // heads-up layer instead of this controller, and
                                                                              // tests it before use. Its endTask undoes the
                                                                              // starTask made at the top of this method.
                                                                              playBattleMusic();
                                                                              if (hud)
                                                                                  hud->endTask();
                                                                          })
                                                             : makeScreen(kLoseLayerA, combatManager_);
        if (screen)
            field_->addChild(std::move(screen), kResultsZ);
    }
    // Every defeat counts down, even one that offered no revival, so the value can fall below 0.
    --revives_;
}

} // namespace tarnvale
