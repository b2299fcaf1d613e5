/*
 * Runs a duel from its first stage to the victory or defeat screen. Events from the fight's node
 * come to `observerCombat`: shared ones go to the heads-up layer, and the rest move the stage on.
 * When a stage's last boss falls its coins are sent off, and the news of success leads to
 * `nextStage`, at once or, during a pause, from `resumeCombat`. The heads-up layer should be set
 * before this node enters, as entering writes the first stage's title and places the flags by its
 * buttons.
 */
#include "app/layers/battle/ChallengeLayer.h"

#include "app/common/Figures.h"
#include "app/layers/battle/AngerLayer.h"
#include "app/layers/battle/CombatUiLayer.h"
#include "app/layers/battle/DuelRules.h"
#include "engine/scene/Sprite.h"
#include "native/platform/DCommon.h"

#include <cmath>
#include <fmt/core.h>

namespace tarnvale {

namespace {

using Type = CombatEvent::Type;

constexpr Color kCoinGold = Color::hex(0xf2bd48);
constexpr int kNodeZ = 100;
constexpr int kFlagsZ = 1000;
constexpr std::string_view kArena = "resources/UI/map_challenge_bg.png";
constexpr std::string_view kLeftFlag = "resources/UI/map_challenge_flag_left.png";
constexpr std::string_view kRightFlag = "resources/UI/map_challenge_flag_right.png";
constexpr int kCoinEffectZ = 1000;

// Rounds up, so 12.1 becomes 13. `coin_` keeps its fractions and is rounded only for the result
// screens.
Amount wholeCoins(double amount) {
    return Amount(std::ceil(amount));
}

std::string stageBegins(int stage) {
    return fmt::format("第{}关开始", stage);
}

/// The coins of a stage, shown in the middle of the screen with the sound of a gain and carried to the hero's panel,
/// where they are credited.
/// They are credited once, when they arrive, or as the duel is left on their way.
class StageCoins : public Node {
public:
    StageCoins(Amount coins, Handle<CombatUiLayer> hud) : coins_(coins), hud_(std::move(hud)) {}

    void onEnter() override {
        Node::onEnter();
        if (started_)
            return;
        started_ = true;
        const Vec2 centre = screenCentre();
        const auto light = add<Sprite>("gem_light.png");
        light->setPosition(centre);
        light->setScale(0);
        light->run(act::sequence({act::scaleTo(0.5s, 1), act::forever(act::rotateBy(2s, 180))}));
        after(0.5s, [this, centre] { showBadge(centre); });
        // The badge has stood since 0.5 s. It leaves at 2 s and flies for 1 s, so it lands at
        // `kArrival`, 3 s, just as the coins are credited. A change to one of these times needs
        // the others to follow.
        after(2s, [this, light] {
            light->removeFromParent();
            if (badge_)
                badge_->run(act::spawn({act::moveTo(1s, headPosition()), act::scaleTo(1s, 0)}));
        });
        after(kArrival, [this] {
            credit();
            removeFromParent();
        });
    }

    // Leaving early still pays. After a normal arrival this runs as well, through
    // `removeFromParent`, and `credited_` makes it do nothing.
    void onExit() override {
        credit();
        Node::onExit();
    }

private:
    static constexpr Seconds kArrival = ChallengeLayer::kCoinTime;

    void showBadge(Vec2 centre) {
        playSound(KSOUND::GET);
        badge_ = add<Sprite>("UI_gemlable_bg.png");
        badge_->setPosition(centre);
        const Size size = badge_->contentSize();
        const auto icon = badge_->add<Sprite>("UI_silvericon.png");
        icon->setScale(0.9f);
        icon->setPosition({size.width / 2, size.height * 0.62f});
        const auto figure =
            badge_->add<Label>(fmt::format("{}", coins_),
                               TextStyle{.fontSize = 25, .color = kCoinGold, .outline = 2, .outlineColor = kInk});
        figure->setPosition({size.width / 2, size.height * 0.24f});
    }

    // The head's place on the screen, turned into this node's coordinates. Without the heads-up
    // layer or its head, the badge shrinks away at the centre.
    Vec2 headPosition() const {
        if (hud_ && hud_->mainLayer_)
            if (const auto head = hud_->mainLayer_->find("ui_hero_head"))
                return fromScreen(head->screenPosition());
        return screenCentre();
    }

    void credit() {
        if (credited_)
            return;
        credited_ = true;
        // With no player record there is nobody to credit, and the coins are dropped.
        if (!db().getPlayerData())
            return;
        player().setCoins(player().getCoins() + coins_);
        if (hud_)
            hud_->updataSilver();
    }

    const Amount coins_;
    Handle<CombatUiLayer> hud_;
    Handle<Sprite> badge_;
    bool started_ = false;
    bool credited_ = false;
};

} // namespace

void ChallengeLayer::setCombatUiLayer(Handle<CombatUiLayer> hud) {
    BattleController::setCombatUiLayer(std::move(hud));
    if (hud_)
        hud_->hideGreatSoldier();
}

void ChallengeLayer::onEnter() {
    Node::onEnter();
    // The fight's node doubles as the mark that everything is built, so entering again doesn't
    // restart the duel.
    if (combatManager_)
        return;
    createCombatManager();
    playBattleMusic();
    if (hud_)
        hud_->taskInfo(stageBegins(num_), num_);
    taskLine(0);
    createArena();
}

void ChallengeLayer::createCombatManager() {
    const HeroLook look = heroReloading();
    const std::string model = heroModel(look);
    combatManager_ = addChild(DChallengeManagerNode::create(PlayerData::kHeroId, model), kNodeZ);
    // Must follow the assignment of `combatManager_`, through which `getHero` finds the hero.
    dressHero(look);
    combatManager_->setMapWidth(visibleSize().width);
    combatManager_->setBossNum(num_);
    combatManager_->registerCallback([this](const CombatEvent& event) { observerCombat(event); });
}

std::vector<std::string> ChallengeLayer::picturesAhead() {
    std::vector<std::string> pictures = AngerLayer::picturesAhead();
    pictures.insert(pictures.end(), {std::string(kArena), std::string(kLeftFlag), std::string(kRightFlag)});
    return pictures;
}

std::vector<std::string> ChallengeLayer::figuresAhead() {
    std::vector<std::string> figures = DChallengeManagerNode::figuresAhead();
    figures.push_back(fmt::format("{}{}", spineRootPath, AngerLayer::kFigure));
    return figures;
}

void ChallengeLayer::createArena() {
    const Size screen = visibleSize();
    add<Sprite>(kArena)->setPosition(screen.centre());
    const auto left = addChild(create<Sprite>(kLeftFlag), kFlagsZ);
    const auto right = addChild(create<Sprite>(kRightFlag), kFlagsZ);
    placeFlags(*left, *right, screen.width);
}

void ChallengeLayer::placeFlags(Sprite& left, Sprite& right, float width) const {
    // They stand a sixth of the way in from either side, but never behind the buttons in the bottom corners: on a
    // narrow screen they come in, and where even then they would meet, they are drawn smaller.
    const float leftClear = hud_ ? hud_->corners().reach(true) : 0;
    const float rightClear = hud_ ? hud_->corners().reach(false) : 0;
    // Each flag may take half of the width that the corner buttons leave free.
    const float room = (width - leftClear - rightClear) / 2;
    for (Sprite* flag : {&left, &right}) {
        const float flagWidth = flag->contentSize().width;
        // On a screen 1200 wide with 300 and 200 taken, room is 350. A flag 400 wide gets scale
        // 0.875 and half 175, so the flags stand at 475 and 825 and just touch at 650. Where the
        // buttons leave no room, the scale is 0.
        const float scale = std::clamp(room / flagWidth, 0.f, 1.f);
        const float half = flagWidth * scale / 2;
        flag->setAnchor({0.5f, 0});
        flag->setScale(scale);
        flag->setPosition(
            {flag == &left ? std::max(width / 6, leftClear + half) : std::min(width * 5 / 6, width - rightClear - half),
             0});
    }
}

void ChallengeLayer::taskLine(int down) {
    if (hud_)
        hud_->updataSilver(fmt::format("单挑{}个BOSS {}/{}", duel::bossCount(num_), down, duel::bossCount(num_)));
}

// `pauseOff` is true while paused, and makes `combatSucceed` hold back the next stage.
void ChallengeLayer::pauseCombat() {
    if (combatManager_)
        combatManager_->pauseCombat();
    pauseOff = true;
}

void ChallengeLayer::resumeCombat() {
    if (combatManager_)
        combatManager_->resumeCombat();
    pauseOff = false;
    // `off` marks a stage won during the pause. `nextStage` clears it when another stage begins.
    if (off) {
        nextStage();
        // After the last stage the victory screen stands over the paused controls.
        if (num_ > duel::kLastStage)
            return;
    }
    if (hud_)
        hud_->resume();
}

void ChallengeLayer::observerCombat(const CombatEvent& event) {
    // The shared news goes first; only what `relayToHud` doesn't know reaches the switch.
    if (relayToHud(event))
        return;
    switch (event.type()) {
    case Type::HpChangeSoldier:
        playSound("music/cut_2.mp3");
        if (hud_ && event.getId() == CombatEvent::kBoss)
            hud_->createBossBar(event.getSoldierData().getName(), float(event.getHp()), event.getSoldierData().getId(),
                                float(event.getOldHp()));
        return;
    // `getHp` carries a different number for each of these events: here the bosses down so far,
    // and for a success the stage to go on to.
    case Type::SoldierDead: return soldierDead(event.getHp());
    case Type::CombatSucceed: return combatSucceed(event.getHp());
    case Type::CombatFailed: return combatFailed(event.getHp());
    default: return;
    }
}

void ChallengeLayer::soldierDead(int down) {
    const int bosses = duel::bossCount(num_);
    if (hud_)
        hud_->updataSilver(fmt::format("单挑{}个BOSS {}/{}", bosses, down, bosses));
    // Coins come only with the stage's last boss: of three, the second just changes the line to
    // 2/3, and the third pays.
    if (down != bosses)
        return;
    const double amount = duel::stageAmount(num_);
    coin_ += amount;
    coinEffect(wholeCoins(amount));
}

void ChallengeLayer::combatSucceed(int next) {
    // `num_` moves on even when paused, so the delayed `nextStage` already finds the right stage.
    num_ = next;
    if (pauseOff) {
        off = true;
        return;
    }
    nextStage();
}

void ChallengeLayer::nextStage() {
    // `num_` is now one past the last stage, hence `num_ - 1` for the stage that was won. No new
    // boss is set.
    if (num_ > duel::kLastStage) {
        showResult(makeScreen(kWinLayerChallenge, combatManager_, num_ - 1, wholeCoins(coin_)));
        return;
    }
    combatManager_->setBossNum(num_);
    if (hud_)
        hud_->taskInfo(stageBegins(num_), num_);
    taskLine(0);
    off = false;
}

void ChallengeLayer::combatFailed(int figure) {
    showResult(makeScreen(kLoseLayer, combatManager_, figure, wholeCoins(coin_)));
}

void ChallengeLayer::coinEffect(Amount coins) {
    addChild(create<StageCoins>(coins, hud_), kCoinEffectZ);
}

// Goes on the running scene and not on this node, so it is ordered among the scene's own children.
// A null screen shows nothing.
void ChallengeLayer::showResult(std::unique_ptr<LayerObj> screen) {
    if (screen)
        runningScene().addChild(std::move(screen), kResultsZ);
}

} // namespace tarnvale
