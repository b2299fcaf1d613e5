/*
 * Builds the camp from its layout, wires its buttons to their pages and keeps the figures,
 * counters and red dots up to date. Pages open either in a single frame or as overlays. update()
 * runs every frame: it lets in a waiting general once app().enterMainScene is set, and otherwise
 * drives the talk and vitality clocks. The talk depends on greatSoldierID_, and the guide gets its
 * turn through refresh().
 */
#include "app/views/GameMainScene.h"

#include "app/common/AppState.h"
#include "app/common/NewbieGuideDetection.h"
#include "app/common/TitleBgLayer.h"
#include "app/layers/hub/Allowances.h"
#include "app/layers/hub/Ambience.h"
#include "app/layers/hub/EntryPopups.h"
#include "app/layers/hub/ForageTalkLayer.h"
#include "app/layers/hub/HeroPoseLayer.h"
#include "app/layers/hub/RedDots.h"
#include "engine/render/SpriteFrameCache.h"
#include "native/platform/DPay.h"

namespace tarnvale {
namespace {

constexpr int kOverlayZ = 10;
/// The resource bar makes room for the player's card.
constexpr Vec2 kResourceBarShift{100, 0};

// Where the figures' feet are, from the buttons that they stand by.
constexpr Vec2 kHeroOffset{0, -150};
constexpr Vec2 kGeneralOffset{250, -150};
constexpr Vec2 kTroopOffset{0, -100};

constexpr std::string_view kLessonGem = "BS02001";
constexpr Amount kGemsForLesson = 3;

/// A button that only opens a page in a new frame.
struct Entry {
    std::string_view button;
    ScreenId<LayerObj> page;
    PressScale pressScale = kButtonPress;
};

// A row is enough for a button that just opens its page in the frame; those that do anything else
// are added by hand in addEntries(). Each name must exist in the layout, since addEntry() requires
// it.
constexpr Entry kEntries[] = {
    {"shopSprite", kStoreLayer},
    {"gemSprite", kGemSettingLayer},
    {"taskSprite", kTaskLayer},
    {"settingSprite", kSettingsLayer},
    {"handbookSprite", kHandbookLayer},
    {"achievementSprite", kTrophyLayer},
    {"rolSettingSprite", kRolSettingLayer, kNoPress},
    {"userhead", kRolSettingLayer, kNoPress},
    {"equipbig", kEquipSettingLayer},
    {"skillbig", kSkillLayerA},
    {"plantsSprite", kPlantsGardenLayer},
    {"diarySprite", kDiaryLayer},
    {"treasureSprite", kTreasureAllLayer},
};

/// The sheets that the hub and its pages may have loaded.
constexpr std::string_view kSheets[] = {"win",
                                        "UI_gameMain",
                                        "UI_activity",
                                        "UI_gemCompStr",
                                        "UI_gem",
                                        "UI_equip",
                                        "UI_greatSoldier",
                                        "UI_handbook",
                                        "UI_levels",
                                        "UI_loginReward",
                                        "UI_loginTalk",
                                        "UI_common",
                                        "diaryLevels/diary_pic",
                                        "diaryLevels/diary_pic2",
                                        "diaryLevels/diaryBoss",
                                        "diaryLevels/UI_diary",
                                        "diaryLevels/UI_activity",
                                        "diaryLevels/UI_story",
                                        "diaryLevels/UI_rewards",
                                        "diaryLevels/UI_rewards1"};

} // namespace

void GameMainScene::onCreate() {
    db().noticeNewDay();
    vipMail();
    setScene(this);

    mainLayer = getResourceNode();
    resTitle = mainLayer->add<ResTitleLayer>();
    resTitle->setPosition(kResourceBarShift);
    card_.emplace(*mainLayer);
    addEntries();
    addFigures();
    showMailDot(false);
    // Uses resTitle, card_, hero_ and general_, so it can only run once all four have been made
    // above.
    updateValue();

    animateCamp(*mainLayer);
    addWeather(*this);
    playMusic(KMUNSIC::KHOME);
    everyFrame([this](Seconds elapsed) { update(elapsed); });
    TitleBgLayer::prefetch();
}

void GameMainScene::onEnter() {
    showEntryPopups();
    DPay::into();
    recordDayAndGiveVit();
    greatSoldierTalkSum();
}

void GameMainScene::onExit() {
    // The names are paths below resources/UI, so diaryLevels/UI_story becomes
    // resources/UI/diaryLevels/UI_story.plist.
    for (const std::string_view sheet : kSheets)
        SpriteFrameCache::current().removeSheet(fmt::format("resources/UI/{}.plist", sheet));
}

void GameMainScene::updateValue() {
    resTitle->updateValue();
    card_->updateValue();
    hero_->showVip();
    general_->showHunger();
    showRedDots(*mainLayer);
    app().reloadSwitches();
}

void GameMainScene::refresh() {
    if (off)
        return;
    // Holding none leaves the stored flag as it was; 2 gems set it to false, 3 or more to true.
    if (const Amount held = db().getGemData(kLessonGem)->getNum(); held > 0)
        prefs().setBool(kGemLessonReadyKey, held >= kGemsForLesson);
    NewbieGuideDetection(*this, GuideType::Hub);
}

void GameMainScene::heroPose() {
    addChild(create<HeroPoseLayer>(), HeroPoseLayer::kZ);
}

// The buttons.

void GameMainScene::addEntries() {
    sparkleOnTap(*mainLayer->require("UI_gameMainbg_1"), *this);
    for (const Entry& entry : kEntries)
        addEntry(entry.button, entry.pressScale, [this, page = entry.page] { openInFrame(page); });
    addEntry("rewardbig", kButtonPress, [this] { openOver(kRewardsAllLayer); });
    addEntry("StrongSprite", kButtonPress, [this] { openOver(kMyStrong); });
    addEntry("seniorySprite", kButtonPress, [] {}); // The cooking pot leads nowhere.
    addEntry("mailSprite", kButtonPress, [this] {
        openInFrame(kMailLayer);
        showMailDot(false);
    });
    onTap(mainLayer->require("soldierbig"), kNoPress, [this] {
        // soldierOff takes the result of stand(), or turns true at the end of the walk-in. While
        // it is false a tap does nothing, and the same goes for a player without troops.
        if (!soldierOff || player().getCorpsList().empty())
            return;
        openInFrame(kCorpsLayerA);
        playSound(KSOUND::BUTTONNORMAL);
    });
}

void GameMainScene::addEntry(std::string_view name, PressScale pressScale, std::function<void()> open) {
    const auto button = mainLayer->require(name);
    offerToGuide(std::string(name), button);
    onTap(button, pressScale, [open = std::move(open)] {
        open();
        playSound(KSOUND::BUTTONNORMAL);
    });
}

void GameMainScene::openInFrame(ScreenId<LayerObj> page) {
    // A second finger may have been resting on another button when the first opened its frame.
    if (!childByTag(TitleBgLayer::kTag))
        TitleBgLayer::open(*this, makeScreen(page));
}

bool GameMainScene::openOver(ScreenId<LayerObj> overlay) {
    // makeScreen() may give nothing; then no child is added and the caller learns that no popup is
    // showing.
    auto screen = makeScreen(overlay);
    return screen && addChild(std::move(screen), kOverlayZ);
}

void GameMainScene::showMailDot(bool lit) {
    // mailFlag2 is the opposite of the dot: true while the dot is out.
    mailFlag2 = !lit;
    mainLayer->require("mailSprite/interjection")->setVisible(lit);
}

void GameMainScene::showEntryPopups() {
    const PopupQueue activitysList = queueEntryPopups();
    bool shown = false;
    // A switch value of 1 holds the popups back, and shown stays false, so the guide starts at
    // once below. Otherwise every popup whose turn it is gets opened, because |= does not stop at
    // the first success.
    if (isOpenOff(Switch::EntryPopups) != 1)
        for (const ScreenId<LayerObj> popup : takeTurn(activitysList))
            shown |= openOver(popup);
    // Otherwise the guide has its turn when a popup closes.
    if (!shown)
        refresh();
}

// The figures.

void GameMainScene::addFigures() {
    const Vec2 tent = mainLayer->require("rolSettingSprite")->position();
    hero_ = add<HubHero>();
    hero_->setPosition(tent + kHeroOffset);
    troop_ = mainLayer->add<HubTroop>(mainLayer->require("soldierbig")->position() + kTroopOffset);
    general_ = mainLayer->add<HubGeneral>(tent + kGeneralOffset, [this] {
        openInFrame(kGreatSoldierLayer);
        playSound(KSOUND::BUTTONNORMAL);
    });
    addHero();
    addSoldier();
    addGreatSoldier();
}

void GameMainScene::fistCreateSoldier() {
    troop_->walkIn([this] { soldierOff = true; });
}

void GameMainScene::addGreatSoldier() {
    // An empty id means that no general is chosen, and greatSoldierID_ stays unset. The saved
    // general stands there at once; only changeGreatSoldier() makes one walk in.
    if (const std::string id = player().getGreatSoldier1(); !id.empty()) {
        greatSoldierID_ = id;
        general_->stand(id);
    }
}

void GameMainScene::changeGreatSoldier(std::optional<std::string> generalId) {
    greatSoldierID_ = generalId;
    if (!generalId) {
        general_->dismiss();
        return;
    }
    // Cleared so that update() does not start the same walk again on the next frame. generalId is
    // a copy, so the reset leaves it intact although update() passed this very member.
    battleSoldierID_.reset();
    general_->walkIn(*generalId, [this, id = *generalId] { greatSoldierGoIntoBattle(id); });
}

// Time and talk.

void GameMainScene::update(Seconds elapsed) {
    // The waiting general takes the whole frame: the talk clock starts over and the elapsed time
    // is not counted, so no timed remark comes in the same frame as his entrance.
    if (battleSoldierID_ && app().enterMainScene) {
        clocks_.restartTalk();
        changeGreatSoldier(battleSoldierID_);
        return;
    }
    if (!greatSoldierID_)
        return;

    // Both may fall due in the same frame, so the two are tested apart.
    const HubClocks::Due due = clocks_.advance(elapsed);
    if (due.talk)
        greatSoldierTalkSum();
    if (due.vitality) {
        regainVitality();
        resTitle->updateValue();
    }
}

void GameMainScene::greatSoldierTalkSum() {
    if (greatSoldierID_)
        createGreatSoldierTalk(talk_.nextLine(*greatSoldierID_));
}

void GameMainScene::greatSoldierGoIntoBattle(std::string_view generalId) {
    createGreatSoldierTalk(talk_.line(generalId, Remark::WalkIn));
}

// No text means no talk layer. With a text, greatSoldierID_ must be set, since it names the
// speaker: greatSoldierTalkSum() checks it first, and changeGreatSoldier() sets it before the walk
// begins.
void GameMainScene::createGreatSoldierTalk(std::optional<std::string> text) {
    if (text)
        mainLayer->add<ForageTalkLayer>(ForageTalkParams{{{.monsterId = *greatSoldierID_, .talk = std::move(*text)}}});
}

} // namespace tarnvale
