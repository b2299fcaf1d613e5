/*
 * Shows the three kingdoms of the second chapter as sprites on a map and opens the levels of the
 * one pressed. onCreate() looks up the two records that unlock Wu and Wei, picks lit or dark
 * pictures by them and attaches the touch handlers. Every press goes through choose(), which
 * refuses a locked kingdom with a message or passes the group to pageTurnAnim(). That turns the
 * right half away and opens a Diary2Layer, and updateValue() turns the half back in.
 */
#include "app/layers/diary/Diary3Layer.h"

#include "app/common/TitleBgLayer.h"
#include "app/layers/diary/Diary2Layer.h"

namespace tarnvale {
namespace {

// A missing record counts as not passed, and clearing difficulty 1 is enough.
bool passed(const LevelsSetting* pass) {
    return pass && pass->isComplete(1);
}

} // namespace

void Diary3Layer::onCreate() {
    constexpr std::string_view kLeft = "resources/csb/diary/DiaryLeft3Layer.csb";
    constexpr std::string_view kRight = "resources/csb/diary/DiaryRight3Layer.csb";
    halves_ = openDiary(*this, kDiaryBackground, {kLeft, kRight});
    const auto left = addHalf(*halves_.left, kLeft)->require("map_bg/map_bgs");
    const auto right = addHalf(*halves_.right, kRight)->require("map_bg/map_bgs");
    // Each record is the condition for entering the kingdom it is named after: GKA030 unlocks Wu,
    // GKA048 unlocks Wei.
    wuPass = db().getLevelsSettingById("GKA030");
    weiPass = db().getLevelsSettingById("GKA048");

    const auto shu = left->require<Sprite>("shu");
    const std::array wu{left->require<Sprite>("wu"), right->require<Sprite>("wu")};
    const auto wei = right->require<Sprite>("wei");
    wu[0]->setPicture(passed(wuPass) ? "wu_light_l.png" : "wu_dark_l.png");
    wu[1]->setPicture(passed(wuPass) ? "wu_light_r.png" : "wu_dark_r.png");
    wei->setPicture(passed(weiPass) ? "wei_light.png" : "wei_dark.png");

    listen({.began = claimTouch});
    // Shu needs no record or message, because choose() skips the test for it. The handler returns
    // true whatever choose() decides.
    ListenerUtil::addListentrTouchOneByOne(
        *shu, {.began = [this](const Touch&) { return choose(kShu, nullptr, {}), true; }}, true, kButtonPress);
    ListenerUtil::addListentrTouchOneByOne(
        *wei, {.began = [this](const Touch&) { return choose(kWei, weiPass, "请先通关吴国"), true; }}, true,
        kButtonPress);
    // Either half of Wu presses both.
    for (const Handle<Sprite>& half : wu)
        ListenerUtil::addListentrTouchOneByOneOutEnd(*half,
                                                     {.began =
                                                          [this, wu](const Touch&) {
                                                              // `wu` is captured by value, since the local array
                                                              // is gone by the time a touch arrives.
                                                              for (const Handle<Sprite>& each : wu)
                                                                  each->run(act::scaleTo(kPressTime, *kButtonPress));
                                                              choose(kWu, wuPass, "请先通关蜀国");
                                                              return true;
                                                          },
                                                      .ended =
                                                          [wu](const Touch&) {
                                                              for (const Handle<Sprite>& each : wu)
                                                                  each->run(act::scaleTo(kPressTime, 1.0f));
                                                          }});
}

void Diary3Layer::choose(int group, const LevelsSetting* pass, std::string_view refusal) {
    // While the page turns, presses are dropped without a message, so two level lists cannot open
    // from one turn.
    if (busy_)
        return;
    if (group != kShu && !passed(pass)) {
        showText(refusal);
        return;
    }
    pageTurnAnim(group);
}

// Neither busy_ nor the lock is tested here; a caller that needs those checks has to go through
// choose().
void Diary3Layer::pageTurnAnim(int group) {
    busy_ = true;
    CommonUtil::pageNextAnim(*this, *halves_.right, [this, group] {
        // The group number also selects the titles there: 3 for Wu reads the third entry of
        // kTitles.
        frame().addLayer(create<Diary2Layer>(group));
        busy_ = false;
    });
}

void Diary3Layer::showText(std::string_view text) {
    CommonUtil::showText(text, *frame().parent());
}

void Diary3Layer::updateValue() {
    CommonUtil::pagePreviousAnim(*this, *halves_.right);
}

} // namespace tarnvale
