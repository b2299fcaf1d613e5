/*
 * Plays the story pages before a level on top of StoryReader, deciding which texts follow one
 * another unasked and what opens at the end. onCreate() counts the texts on each side of every
 * double page, and textDone() compares them with currentLR to go on or wait. pageTurnAnim()
 * finally replaces the story with the level's page.
 */
#include "app/layers/diary/Diary4Layer.h"

#include "app/common/TitleBgLayer.h"
#include "app/layers/diary/Diary5Layer.h"
#include "app/objects/diary/Typewriter.h"

namespace tarnvale {
namespace {

/// The characters who speak as the first page of their level opens.
const std::map<std::string_view, std::string_view> kIntroSounds{
    {"GKA001", KSOUND::XIAOQIAOCAI},   {"GKA004", KSOUND::WULING},   {"GKA006", KSOUND::LVWEN},
    {"GKA007", KSOUND::XIAOQIAOHUI},   {"GKA009", KSOUND::DIAOCHAN}, {"GKA011", KSOUND::LVBU},
    {"GKA022", KSOUND::GUANYU},        {"GKA024", KSOUND::ZHANGFEI}, {"GKA030", KSOUND::ZHUGELIANG},
    {"GKA036", KSOUND::SUNSHANGXIANG}, {"GKA045", KSOUND::ZHOUYU},   {"GKA052", KSOUND::ZHENFU},
    {"GKA061", KSOUND::ZHANGLIAO},     {"GKA064", KSOUND::SIMAYI},   {"GKA068", KSOUND::NVWANG},
};

} // namespace

void Diary4Layer::onCreate() {
    StoryReader::onCreate();
    for (std::size_t page = 0; page < pageListL.size(); ++page) {
        // The right side gets what the left does not hold: 5 texts with 3 on the left give (3, 2).
        const int left = int(leafTexts(*pageListL[page]).size());
        textListLR.emplace_back(left, int(textList[page].size()) - left);
    }
}

std::string_view Diary4Layer::music() const {
    return levelsId == "GKA001" || levelsId == "GKA002" || levelsId == "GKA005" ? KMUNSIC::RIJI1 : KMUNSIC::RIJI2;
}

void Diary4Layer::textStarts(int page, int text) {
    if (page != 1 || text != 1)
        return;
    if (const auto intro = kIntroSounds.find(levelsId); intro != kIntroSounds.end())
        playSound(intro->second);
}

void Diary4Layer::textDone(int page, int text) {
    const auto [left, right] = textListLR.at(std::size_t(page - 1));
    // With (3, 2), WholePage runs on after texts 1 to 4. LeftOnly runs on after 1 and 2 only, so
    // from the third text on each one waits.
    const int until = currentLR == RunMode::LeftOnly ? left : left + right;
    if (text < until)
        turnPage();
}

void Diary4Layer::afterTap() {
    currentLR = currentLR == RunMode::LeftOnly ? RunMode::WholePage : RunMode::LeftOnly;
}

void Diary4Layer::pageTurnAnim() {
    CommonUtil::pageNextAnim(
        *this, *halves_.right,
        [this] {
            // The level page joins the book if the parent is one, and otherwise gets a new book on
            // that parent. With no parent none is opened, but the story still removes itself.
            auto levelPage = create<Diary5Layer>(levelsId, params, index);
            if (const auto frame = parent.as<TitleBgLayer>())
                frame->addLayer(std::move(levelPage));
            else if (parent)
                TitleBgLayer::open(*parent, std::move(levelPage));
            flag1 = true;
            removeFromParent();
        },
        book());
}

} // namespace tarnvale
