/*
 * Builds the diary's front page and decides, from cleared levels and the player's level, which of
 * its entries may be used. Each entry checks its own condition again when tapped, so a locked one
 * answers with a message. Chapters turn the page and open above this layer, while the duel and the
 * trials replace what is running. The trials draw on day counters in the preferences: a run in
 * hand is used first, then a VIP run, then one is offered for silver.
 */
#include "app/layers/diary/DiaryLayer.h"

#include "app/common/BattleCharge.h"
#include "app/common/NewbieGuideDetection.h"
#include "app/common/Screens.h"
#include "app/common/TitleBgLayer.h"
#include "app/common/Version.h"
#include "app/layers/diary/Diary2Layer.h"
#include "app/layers/diary/Diary3Layer.h"
#include "native/db/DCupTaskManager.h"

namespace tarnvale {
namespace {

// The refusal toasts spell out these two levels, 20 and 15, in their texts, so number and text
// have to change together.
constexpr int kDuelLevel = 20;
constexpr int kTrialsLevel = 15;
constexpr int kFreeTrialRuns = 3;
/// From this many runs in a day on, none is sold.
constexpr std::int64_t kMostTrialRuns = 10'000'000;
constexpr Amount kTrialRunStep = 10;
/// The VIP level that brings one extra run a day.
constexpr int kExtraRunVip = 2;

constexpr std::string_view kTrialsNum = "TrialsNum";
constexpr std::string_view kTrialsBuyNum = "TrialsBuyNum";

// A level that the database does not know counts as not cleared, which keeps its gate shut.
bool cleared(std::string_view levelId) {
    const LevelsSetting* level = db().getLevelsSettingById(levelId);
    return level && level->isComplete(1);
}

} // namespace

// With 3 runs started the price is 10 × (3 − 2) = 10, with 5 it is 30. Counts from 0 to 3 all give
// 10.
Amount trialRunPrice(std::int64_t runsStarted) {
    // The fourth run of a day is the first that is bought. Should the counters ever disagree, a run still costs the
    // least price rather than paying the player for it.
    return kTrialRunStep * std::max<std::int64_t>(runsStarted - (kFreeTrialRuns - 1), 1);
}

// The running scene is replaced only once the screen has been made; if it could not be made, the
// player stays where he is.
void startTrials() {
    auto trials = makeScreen(kTrialsLayer);
    if (!trials)
        return;
    auto scene = create<Scene>();
    scene->addChild(std::move(trials));
    Director::current().replaceSceneWith(std::move(scene));
}

void DiaryLayer::onCreate() {
    constexpr std::string_view kLeft = "resources/csb/diary/DiaryLeftLayer.csb";
    constexpr std::string_view kRight = "resources/csb/diary/DiaryRightLayer.csb";
    halves_ = openDiary(*this, kDiaryBackground, {kLeft, kRight});
    addHalf(*halves_.left, kLeft);
    const auto page = addHalf(*halves_.right, kRight)->require("map_bg");

    chuanyue = page->require("chuanyue");
    sanguo = page->require("sanguo");
    taguo = page->require("taguo");
    dantiao = page->require("dantiao");
    shilian = page->require("shilian");
    // Markers are numbered from 1 in the layout and in every call here, but from 0 in the array,
    // hence the − 1.
    for (int marker = 1; marker <= int(markers_.size()); ++marker) {
        markers_[std::size_t(marker - 1)] = page->require<CheckBox>(fmt::format("cb_{}", marker));
        markers_[std::size_t(marker - 1)]->setDeaf(true);
    }

    // The same two level ids are passed to openChapter below; the dimmed marker and the refusal
    // agree only while they match.
    const bool shuOpen = cleared("GKA012");
    const bool frontierOpen = cleared("GKA066");
    const auto lock = [this](int marker) {
        markers_[std::size_t(marker - 1)]->setEnabled(false);
        dim(*markers_[std::size_t(marker - 1)]);
    };
    // The furthest open chapter gets the tick. With GKA012 cleared and GKA066 not, that is marker
    // 2, and marker 3 is then locked.
    selectCB(frontierOpen ? 3 : shuOpen ? 2 : 1);
    if (!frontierOpen)
        lock(3);
    if (!shuOpen)
        lock(2);

    const int level = player().getLevel();
    if (level < kDuelLevel)
        lock(4);
    const auto runs = page->require<Label>("TrialsNum");
    if (level < kTrialsLevel) {
        lock(5);
        runs->setVisible(false);
    } else {
        runs->setText(fmt::format("{}/{}", prefs().getInteger(kTrialsNum), kFreeTrialRuns));
    }

    // The page claims touches and lets them through; each entry takes its own.
    listen({.began = claimTouch, .swallow = false});
    // The idle check is made at release, so a tap that ends while the page is turning is dropped
    // and cannot open a second chapter.
    const auto entry = [this](const Handle<Node>& node, const std::function<void()>& handler) {
        ListenerUtil::addListentrTouchOneByOne(*node, {.began = claimTouch, .ended = [this, handler](const Touch&) {
                                                           if (idle_)
                                                               handler();
                                                       }});
    };
    entry(chuanyue, [this] {
        pageTurnAnim(kChapterOne);
        selectCB(1);
    });
    entry(sanguo, [this] { openChapter(kKingdoms, 2, "GKA012", "请先通关第一章"); });
    entry(taguo, [this] { openChapter(kFrontier, 3, "GKA066", "请先通关第二章"); });
    entry(dantiao, [this] { onDuel(); });
    entry(shilian, [this] { onTrials(); });

    offerToGuide("chuanyue", chuanyue);
    offerToGuide("shilian", shilian);
    NewbieGuideDetection(*this, GuideType::DiaryFront);
}

// Both checks come before the page turns, and the tick moves only when they pass. When
// isFistVersion() holds, a dialog answers no matter what has been cleared.
void DiaryLayer::openChapter(int chapter, int marker, std::string_view gate, std::string_view refusal) {
    if (isFistVersion()) {
        frame().addChild(CommonUtil::confirm2(), Dialog::kZ);
        return;
    }
    if (!cleared(gate)) {
        toast(refusal);
        return;
    }
    pageTurnAnim(chapter);
    selectCB(marker);
}

// Entries stay shut from here until the turn has ended and the chapter's layer is in place. The
// kingdoms have a layer class of their own; other chapters share one that is given the number.
void DiaryLayer::pageTurnAnim(int chapter) {
    idle_ = false;
    CommonUtil::pageNextAnim(*this, *halves_.right, [this, chapter] {
        if (chapter == kKingdoms)
            frame().addLayer(create<Diary3Layer>());
        else
            frame().addLayer(create<Diary2Layer>(chapter));
        idle_ = true;
    });
}

void DiaryLayer::updateValue() {
    CommonUtil::pagePreviousAnim(*this, *halves_.right);
}

// Ticks the one marker and clears the rest; a number outside 1 to 5 would clear them all.
void DiaryLayer::selectCB(int marker) {
    for (std::size_t i = 0; i < markers_.size(); ++i)
        markers_[i]->setSelected(int(i) + 1 == marker);
}

// A locked mode answers with its toast and leaves the tick where it was: its marker is dimmed and cannot be chosen.
void DiaryLayer::onDuel() {
    playSound(KSOUND::PUT);
    if (player().getLevel() < kDuelLevel) {
        toast("单挑模式设置为20级开放");
        return;
    }
    selectCB(4);
    // Unlimited vitality pays for the duel itself, so that what is held is left as it is.
    const Amount vitality = player().getVitality() + (prefs().getBool(VITALITYKING) ? kDuelVitality : 0);
    // With VITALITYKING set, the cost was added above, so this passes even when nothing is held.
    if (vitality >= kDuelVitality) {
        DCupTaskManager::getInstance().statistics(TaskEvent::ChallengeStarted, 1, "0");
        player().setVitality(vitality - kDuelVitality);
        goToDuel();
        return;
    }
    toast("体力不足！");
    if (auto offer = makeScreen(kVitvlityKingLayer))
        frame().addLayer(std::move(offer));
}

void DiaryLayer::onTrials() {
    if (player().getLevel() < kTrialsLevel) {
        toast("试炼模式15级开放");
        playSound(KSOUND::PUT);
        return;
    }
    selectCB(5);
    std::int64_t runs = prefs().getInteger(kTrialsNum);
    // The extra run is granted only when none is left and vipShilian is still below 1. Raising
    // that counter keeps the grant from repeating, and the local count is updated so that the
    // check below sees the new run.
    if (player().getVip() >= kExtraRunVip && runs <= 0 && prefs().getInteger(vipShilian) < 1) {
        prefs().setInteger(kTrialsNum, 1);
        prefs().addInteger(vipShilian, 1);
        runs = 1;
    }
    // Starting does not lower the stored count here.
    if (runs > 0) {
        playSound(KSOUND::PUT);
        startTrials();
        return;
    }
    buyTrialRun();
}

void DiaryLayer::buyTrialRun() {
    const std::int64_t started = prefs().getInteger(kTrialsBuyNum);
    if (started >= kMostTrialRuns) {
        toast("今日次数已用完");
        return;
    }
    // The price is worked out once and captured by value, so what is charged is what the question
    // showed. With 3 runs started, the player is asked to pay 10 for the fourth.
    const Amount price = trialRunPrice(started);
    if (player().getSilver() < price) {
        // The dialog holds a handle to the frame and tests it before use, as the frame may be gone
        // by the time of the answer.
        frame().addChild(CommonUtil::confirm({.content = "当前余额不足，是否需要冲值？",
                                              .okCallback =
                                                  [frame = Handle(&frame())] {
                                                      if (auto shop = makeScreen(kStoreLayer); shop && frame)
                                                          frame->addLayer(std::move(shop));
                                                  }}),
                         Dialog::kZ);
        return;
    }
    // Nothing is charged until the player agrees. The run is then stored before the scene changes.
    ask(*this, fmt::format("是否花费{}元宝购买第{}次试练？", price, started + 1), [price] {
        player().setSilver(player().getSilver() - price);
        prefs().setInteger(kTrialsNum, 1);
        startTrials();
        return true;
    });
}

void DiaryLayer::toast(std::string_view text) {
    CommonUtil::showText(text, *frame().parent());
}

} // namespace tarnvale
