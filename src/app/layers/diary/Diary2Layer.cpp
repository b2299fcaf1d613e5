/*
 * Lays out one group's levels as a stack of right-hand pages and turns them by taps on either side
 * of the spine. onCreate() builds every page at once, with page 1 on top; nextPage() and
 * previousPage() then move currentPage and animate the page concerned. Choosing a level turns the
 * whole right half away and opens its story or its level page, and updateValue() brings that half
 * back. Two flags guard the taps: `flag` while a level is being opened, `flag1` while a page
 * turns.
 */
#include "app/layers/diary/Diary2Layer.h"

#include "app/common/NewbieGuideDetection.h"
#include "app/common/TitleBgLayer.h"
#include "app/configs/GameTables.h"
#include "app/layers/diary/Diary4Layer.h"
#include "app/layers/diary/Diary5Layer.h"
#include "app/objects/diary/DiaryTables.h"

namespace tarnvale {
namespace {

struct GroupTitle {
    const char* title;
    const char* titleText;
    const char* heroimage;
};

// Indexed by group number less one, so groups 2, 3 and 4 share their titles and differ only in the
// hero's picture.
constexpr std::array<GroupTitle, 5> kTitles{{
    {"one_title.png", "diary_022.png", "diary_018.png"},
    {"sanguo_title.png", "diary_023.png", "diary_019.png"},
    {"sanguo_title.png", "diary_023.png", "diary_020.png"},
    {"sanguo_title.png", "diary_023.png", "diary_021.png"},
    {"other_title.png", "diary_064.png", "diary_063.png"},
}};

constexpr const char* kRightLayout = "resources/csb/diary/DiaryRight2Layer.csb";

} // namespace

void Diary2Layer::onCreate() {
    constexpr std::string_view kLeftLayout = "resources/csb/diary/DiaryLeft2Layer.csb";
    halves_ = openDiary(*this, kDiaryBackground, {kLeftLayout, kRightLayout});
    const auto left = addHalf(*halves_.left, kLeftLayout)->require("map_bg");
    // at() throws for a group outside 1 to 5.
    const GroupTitle& titles = kTitles.at(std::size_t(params - 1));
    left->require<Sprite>("title")->setPicture(titles.title);
    left->require<Sprite>("titleText")->setPicture(titles.titleText);
    left->require<Sprite>("heroimage")->setPicture(titles.heroimage);

    const Table<std::string>& ids = tables().LevelsId.row(params);
    const auto& records = tables().Levels.row(params);
    // Rounds up: 12 levels give 17 / 6 = 2 pages, 13 give 18 / 6 = 3. It must be set before
    // pageLabel runs, which prints it.
    countPage = (ids.size() + onePage - 1) / onePage;
    const auto pageLabel = [this](Layout& page, int number) {
        const auto label = page.require<Label>("map_bg/page");
        label->setText(fmt::format("{}/{}", number, countPage));
        ListenerUtil::addListentrTouchOneByOne(*label, {.began = claimTouch});
    };

    // Beneath every page lies one more copy of the leaf, so that a page turning away uncovers paper.
    pageLabel(*addHalf(*halves_.right, kRightLayout), countPage);
    for (int page = 1; page <= countPage; ++page) {
        auto layout = create<Layout>(kRightLayout);
        for (int slot = 1; slot <= onePage; ++slot) {
            // Rows count from 1 across all pages: slot 3 of page 2 is row 9.
            const int index = (page - 1) * onePage + slot;
            if (index > ids.size())
                break;
            const std::string& id = ids.row(index);
            const auto record = records.find(id);
            // An id without a record leaves its slot empty, and the later levels keep their
            // places.
            if (record == records.end())
                continue;
            const auto item = layout->require("map_bg")->add<LevelsItem>(id, record->second, *this);
            item->setPosition(layout->require(fmt::format("map_bg/ProjectNode_{}", slot))->position());
            levelsList.push_back(item);
            // Overwritten by each complete level in turn, so the last one in table order remains;
            // with none, the handle stays empty.
            if (item->isComplete())
                newLevels = item->nameText;
        }
        pageLabel(*layout, page);
        // The handle is taken before `layout` is moved into the right half below.
        pageList.emplace_back(layout.get());
        // Page 1 is added last, and lies on top.
        layout->setZ(countPage - page + 1);
        halves_.right->addChild(std::move(layout));
    }

    listen({.began = claimTouch, .ended = [this](const Touch& touch) {
                if (!flag || !flag1)
                    return;
                if (isLeftOfSpine(touch.location))
                    previousPage();
                else
                    nextPage();
            }});
    offerToGuide("newLevels", newLevels);
    NewbieGuideDetection(*this, GuideType::LevelList);
}

void Diary2Layer::onEnter() {
    LayerObj::onEnter();
    if (autoTurned_ || !blueIndex)
        return;
    autoTurned_ = true;
    // Level 14 needs 13 / 6 = 2 turns to reach page 3, and level 6 needs none. nextPage() does not
    // test flag1 itself, so the turns can start together, and it stops at the last page if the
    // index is too high.
    for (int turns = (*blueIndex - 1) / onePage; turns > 0; --turns)
        nextPage();
}

void Diary2Layer::nextPage() {
    if (currentPage >= countPage)
        return;
    // Cleared only after the bounds test: on the last page no animation would run to set it again,
    // and taps would stay blocked.
    flag1 = false;
    // A page turned away is hidden, and its levels must not hear the taps meant for the page beneath.
    Layout& page = *pageList[std::size_t(currentPage - 1)];
    page.setDeaf(true);
    CommonUtil::pageNextAnim(*this, page, [this] { flag1 = true; });
    ++currentPage;
}

void Diary2Layer::previousPage() {
    if (currentPage <= 1)
        return;
    flag1 = false;
    // Steps back before picking the page, the reverse of nextPage(). Going on from page 2 turns
    // away pageList[1]; coming back from page 3 returns that same entry and lets it hear taps
    // again.
    --currentPage;
    Layout& page = *pageList[std::size_t(currentPage - 1)];
    page.setDeaf(false);
    CommonUtil::pagePreviousAnim(*this, page, [this] { flag1 = true; });
}

void Diary2Layer::selectLevels(const std::string& levelsId, const LevelRecord& record) {
    if (!flag)
        return;
    flag = false;
    // The id is copied but `record` is held by reference, so it must outlive the animation.
    CommonUtil::pageNextAnim(*this, *halves_.right, [this, levelsId, &record] {
        if (Diary_Story().contains(levelsId))
            runningScene().add<Diary4Layer>(levelsId, record, params, Handle<Node>(&frame()));
        else
            frame().addLayer(create<Diary5Layer>(levelsId, record, params));
        flag = true;
    });
}

void Diary2Layer::updateValue() {
    CommonUtil::pagePreviousAnim(*this, *halves_.right);
}

} // namespace tarnvale
