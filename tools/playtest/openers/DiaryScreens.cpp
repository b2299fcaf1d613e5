/*
 * Opens the diary's pages, most of them with the page that lies beneath. openOverFront() frames
 * the front page and pushes another above it, while the last two entries go straight onto the
 * running scene. Where a page is about a level, the number is turned into the level's id, its
 * table row and its group, so that the three agree.
 */
#include "app/common/Screens.h"
#include "app/common/TitleBgLayer.h"
#include "app/configs/GameTables.h"
#include "app/layers/diary/Diary2Layer.h"
#include "app/layers/diary/Diary3Layer.h"
#include "app/layers/diary/Diary4Layer.h"
#include "app/layers/diary/Diary5Layer.h"
#include "app/layers/diary/Diary6Layer.h"
#include "app/layers/diary/DiaryLayer.h"
#include "native/rules/Ids.h"
#include "playtest/Screens.h"

namespace playtest {
namespace {

using namespace tarnvale;

// Takes the next word off the line, so a level used several times must be read once and kept.
int levelOr(Words& words, int fallback) {
    return words.empty() ? fallback : words.integer();
}

/// The diary's front page in a frame, with `page` pushed above it as the game would.
void openOverFront(std::unique_ptr<LayerObj> page) {
    // The frame must be open with the front page in it before another page can be added on top.
    const auto frame = TitleBgLayer::open(usualHost(), create<DiaryLayer>());
    frame->addLayer(std::move(page));
}

} // namespace

// open Diary2Layer [GROUP], Diary4Layer [LEVEL], Diary5Layer [LEVEL]: the level list, a level's story and its page.
Commands diaryScreens() {
    return {
        {"DiaryLayer", inFrame(kDiaryLayer)},
        {"Diary2Layer", [](Session&, Words& words) { openOverFront(create<Diary2Layer>(levelOr(words, 1))); }},
        {"Diary3Layer", [](Session&, Words&) { openOverFront(create<Diary3Layer>()); }},
        {"Diary4Layer",
         [](Session&, Words& words) {
             const int level = levelOr(words, 1);
             // The list beneath shows the group that holds this level. The story is added to the
             // running scene, not to the frame, and gets a handle to the frame.
             const auto frame = TitleBgLayer::open(usualHost(), create<Diary2Layer>(levelGroupOf(level)));
             runningScene().add<Diary4Layer>(levelIdOf(level), tables().level(level), levelGroupOf(level),
                                             Handle<Node>(frame.get()));
         }},
        {"Diary5Layer",
         [](Session&, Words& words) {
             const int level = levelOr(words, 1);
             openOverFront(create<Diary5Layer>(levelIdOf(level), tables().level(level), levelGroupOf(level)));
         }},
        {"Diary6Layer", [](Session&, Words&) { addScreen(runningScene(), kDiary6Layer, "GKA066_e", &runningScene()); }},
        {"Diary7Layer", [](Session&, Words&) { runningScene().add<Diary7Layer>("GKA066_e", tables().level(66), 1); }},
    };
}

} // namespace playtest
