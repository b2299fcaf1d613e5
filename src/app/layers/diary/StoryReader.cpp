/*
 * Lays out all double pages of a story at once, stacked with the first on top, and hides their
 * texts. Taps on the right half then write the texts one by one and turn the page when a page has
 * no more to start. Two flags guard this: one is down while a text is being written, the other
 * while a page turns. Subclasses choose the music, decide what follows the last page, and may act
 * at set points in between.
 */
#include "app/layers/diary/StoryReader.h"

#include "app/configs/GameTables.h"
#include "app/objects/diary/DiaryTables.h"
#include "app/objects/diary/Typewriter.h"

namespace tarnvale {

StoryReader::StoryReader(std::string levelsId, const LevelRecord& params, int index, Handle<Node> parent,
                         std::string event, int func)
    : levelsId(std::move(levelsId)),
      params(params),
      index(index),
      parent(std::move(parent)),
      event(std::move(event)),
      func(func) {}

StoryReader::StoryReader(const std::string& levelsId, Handle<Node> parent)
    : StoryReader(levelsId, tables().level(diaryNumberOf(levelsId)), 1, std::move(parent), "begin", 1) {}

void StoryReader::onCreate() {
    setZ(kZ);
    isFive = isFrontierLevel(diaryNumberOf(levelsId));
    diarys = Diary_Story().at(levelsId);
    const auto leaves = [](const std::string& key) {
        return std::pair(fmt::format("resources/csb/diary/diarycont/{}_l.csb", key),
                         fmt::format("resources/csb/diary/diarycont/{}_r.csb", key));
    };
    // All files are requested before the first page is built, so that loading can get ahead of the
    // loop below.
    for (const std::string& key : diarys) {
        const auto [leftFile, rightFile] = leaves(key);
        Layout::prefetch(leftFile);
        Layout::prefetch(rightFile);
    }
    halves_ = openDiary(*this, isFive ? kFrontierBackground : kDiaryBackground);
    playMusic(music());

    for (const std::string& key : diarys) {
        const auto [leftFile, rightFile] = leaves(key);
        auto left = create<Layout>(leftFile);
        auto right = create<Layout>(rightFile);
        // Left texts come before right ones, so text numbers run on across the double page; the
        // speech lookup uses the same numbers.
        std::vector<Handle<Label>> texts = leafTexts(*left);
        std::ranges::copy(leafTexts(*right), std::back_inserter(texts));
        for (const Handle<Label>& text : texts)
            text->setVisible(false);
        textList.push_back(std::move(texts));
        pageListL.emplace_back(left.get());
        pageListR.emplace_back(right.get());
        // The first page lies on top.
        const int z = int(diarys.size() - pageListL.size()) + 1;
        // With three pages the depths are 3, 2 and 1. The handles were stored above because
        // ownership moves to the halves here.
        halves_.left->addChild(std::move(left), z);
        halves_.right->addChild(std::move(right), z);
    }

    listen({.began = claimTouch, .ended = [this](const Touch& touch) {
                if (isLeftOfSpine(touch.location))
                    return;
                turnPage();
                afterTap();
            }});
    playText();
}

void StoryReader::playText() {
    diaryIndex = 1;
    textAnim(pageIndex, 1);
}

// The flag goes down even if there is no such text. A page without texts still turns, since
// turnPage checks flag only when there is a next text.
void StoryReader::textAnim(int page, int text) {
    flag = false;
    const auto& texts = textList.at(std::size_t(page - 1));
    if (text > int(texts.size()))
        return;
    const Handle<Label>& label = texts[std::size_t(text - 1)];
    if (label->tag() == kSpokenTag)
        playSound(spokenLine(levelsId, page, text));
    textStarts(page, text);
    // What the layout holds is what is to be written.
    typeText(*label, label->text(), [this, page, text] {
        flag = true;
        textDone(page, text);
    });
}

void StoryReader::turnPage() {
    const int next = diaryIndex + 1;
    const auto& texts = textList.at(std::size_t(pageIndex - 1));
    if (next <= int(texts.size())) {
        if (flag && flag1) {
            diaryIndex = next;
            textAnim(pageIndex, next);
        }
        return;
    }
    if (flag1)
        toNextPage();
}

// Taps are ignored from here until the turn has ended. The index moves on before the animation, so
// the page being turned is remembered first. After the last page flag1 stays false, and
// pageTurnAnim therefore runs once per reading by taps.
void StoryReader::toNextPage() {
    flag1 = false;
    if (pageIndex < int(diarys.size())) {
        const std::size_t turning = std::size_t(pageIndex - 1);
        ++pageIndex;
        diaryIndex = 1;
        CommonUtil::pageNextAnim1(
            *this, *pageListR[turning], pageListL[turning],
            [this] {
                // The hook runs before the first text starts, so a subclass can prepare the new
                // page.
                pageTurned();
                playText();
                flag1 = true;
            },
            book());
        return;
    }
    pageTurnAnim();
}

} // namespace tarnvale
