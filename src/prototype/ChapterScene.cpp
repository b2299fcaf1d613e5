/*
 * Works out once, when the map is built, how many levels in a row are won, and lays out tabs,
 * cities and locks from that. Progress is therefore read before anything else is set up, and stays
 * as it was until the scene is built again. Tabs switch between chapters within one layout, an
 * open city leads into battle through a cross-fade, and buttons without a page only float a line
 * of text. The layer enters and leaves by sliding, and removes itself at the end.
 */
#include "prototype/ChapterScene.h"

#include "app/common/Screens.h"
#include "app/common/TitleBgLayer.h"
#include "engine/ui/CheckBox.h"
#include "native/db/DDbManager.h"
#include "native/rules/Limits.h"
#include "prototype/packageTransitionSceneObj.h"

#include <fmt/core.h>

namespace tarnvale {
namespace {

constexpr int kChapters = 5;
constexpr int kCitiesInChapter = 10;
constexpr Seconds kSlideTime = 0.5s;

constexpr TextStyle kLabelStyle{.fontSize = 36, .color = Color::hex(0xff00ff), .outline = 3, .outlineColor = kPaper};
constexpr Vec2 kLabelOffset{0, 100};
constexpr int kLabelZ = 10;

/// The buttons that have no page to open, and what they say instead.
constexpr std::pair<std::string_view, const char*> kLabelButtons[] = {
    {"help_sprite", "弹出帮助界面"}, {"money_man", "弹出礼包《土豪礼包界面》"},
    {"button_equip", "装备接口"},    {"button_skill", "技能接口"},
    {"button_soldier", "兵种接口"},
};

/// A city is the level of its number, counted through the chapters.
int levelOf(int chapter, int city) {
    // Both numbers count from 1: chapter 3, city 4 is level 24, and chapter 5, city 10 is level
    // 50.
    return (chapter - 1) * kCitiesInChapter + city;
}

// A hidden node is made deaf as well, so that of a city and its lock only the visible one answers
// a tap.
void setPresent(Node& node, bool present) {
    node.setVisible(present);
    node.setDeaf(!present);
}

} // namespace

ChapterScene::Progress ChapterScene::Progress::ofSave() {
    constexpr int kCities = kChapters * kCitiesInChapter;
    int open = 1;
    // Stops at the last city even when all are won, so the result stays within the map. With
    // levels 1 to 10 won, `open` ends at 11, which is chapter 2, city 1; the `open - 1` below
    // keeps level 10 itself in chapter 1.
    while (open < kCities && db().level(open).isComplete(1))
        ++open;
    const int chapter = (open - 1) / kCitiesInChapter + 1;
    return {.openChapter = chapter, .openCity = open - (chapter - 1) * kCitiesInChapter};
}

int ChapterScene::Progress::openCities() const {
    return levelOf(openChapter, openCity);
}

void ChapterScene::onCreate() {
    progress_ = Progress::ofSave();
    layout_ = loadLayout("test/csb/chooseChapter/CChapterScene.csb");
    shieldTouches();

    for (int chapter = 1; chapter <= kChapters; ++chapter) {
        setUpTab(chapter);
        for (int city = 1; city <= kCitiesInChapter; ++city)
            setUpCity(chapter, city);
    }
    showChapter(progress_.openChapter);

    for (const auto& [name, text] : kLabelButtons)
        onTap(layout_->require(name), kButtonPress, [this, text = text] { clickLabel(text); });
    onTap(layout_->require("task_sprite"), kButtonPress, [this] { openTasks(); });
    onTap(layout_->require("back_sprite"), kButtonPress, [this] { slideOut(); });
}

void ChapterScene::setUpTab(int chapter) {
    const auto tab = layout_->require(fmt::format("chapter_{}", chapter));
    const auto unknown = tab->require(fmt::format("chapter{}_unknown", chapter));
    const bool open = chapter <= progress_.openChapter;
    unknown->setVisible(!open);
    // An open tab listens itself; on a closed one the picture of the unknown chapter listens
    // instead, and its message names the last open chapter.
    if (open)
        onTap(tab, kNoPress, [this, chapter] { showChapter(chapter); });
    else
        onTap(unknown, kNoPress, [this] { clickLabel(fmt::format("请通关{}关卡", progress_.openChapter)); });
}

void ChapterScene::setUpCity(int chapter, int city) {
    const int level = levelOf(chapter, city);
    const bool open = level <= progress_.openCities();
    const auto button = layout_->require(fmt::format("bcity{}_{}", chapter, city));
    const int stars = db().level(level).getStar(1);
    // With two stars won, boxes 1 and 2 are ticked and any after them are cleared.
    for (int star = 1; star <= kMaxStars; ++star)
        button->require<CheckBox>(fmt::format("stars/cb_{}", star))->setSelected(star <= stars);
    const auto lock = layout_->require(fmt::format("scity{}_{}", chapter, city));
    setPresent(*button, open);
    setPresent(*lock, !open);
    onTap(button, kButtonPress, [] { packageTransitionSceneObj::TransitionScene("CrossFade", "CombatScene", 1s); });
    onTap(lock, kNoPress, [this] { clickLabel(fmt::format("请先通关{}章", progress_.openCities())); });
}

void ChapterScene::showChapter(int shown) {
    for (int chapter = 1; chapter <= kChapters; ++chapter) {
        setPresent(*layout_->require(fmt::format("ChapterNode{}", chapter)), chapter == shown);
        layout_->require<Sprite>(fmt::format("chapter_{}", chapter))
            ->setPicture(chapter == shown ? "UI_tab_on.png" : "UI_tab.png");
    }
}

// The task list needs a frame, whose buttons would otherwise leave for the hub.
void ChapterScene::openTasks() {
    const auto frame = TitleBgLayer::open(*this, makeScreen(kTaskLayer));
    for (const std::string_view name : {"backButton", "gohomeButton"})
        frame->require<Button>(name)->onClick([frame] { frame->removeFromParent(); });
}

void ChapterScene::slideIn() {
    // Starts three half-screens to the right of its resting place, the origin.
    setX(3 * screenCentre().x);
    run(act::moveTo(kSlideTime, {}));
}

void ChapterScene::slideOut() {
    playSound("test/sound/ui_click.mp3");
    // Without this, a second tap on the back button during the slide would start the sound and the
    // movement again.
    layout_->setDeaf(true);
    run(act::sequence({act::moveBy(kSlideTime, {visibleSize().width, 0}), act::removeSelf()}));
}

void ChapterScene::clickLabel(const std::string& text) {
    const auto label = addChild(create<Label>(text, kLabelStyle), kLabelZ);
    label->setPosition(screenCentre() + kLabelOffset);
    label->run(act::sequence({act::fadeOut(1s), act::removeSelf()}));
}

} // namespace tarnvale
