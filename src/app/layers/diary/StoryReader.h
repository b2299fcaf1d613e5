#pragma once

#include "app/common/LayerObj.h"
#include "app/configs/Levels.h"
#include "app/objects/diary/DiaryBook.h"

namespace tarnvale {

/// Double pages of the diary whose texts are written out a character at a time and that turn at a tap on the right
/// half. It stands over everything on the running scene, and claims every touch.
class StoryReader : public LayerObj {
public:
    /// Over the page frames on the scene, which lie at 10, and under the dialogs.
    static constexpr int kZ = 100;

    StoryReader(std::string levelsId, const LevelRecord& params, int index, Handle<Node> parent, std::string event = {},
                int func = 0);
    /// After a victory: the story of the level `levelsId`, whose page opens on `parent`.
    StoryReader(const std::string& levelsId, Handle<Node> parent);

    /// A tap: starts the page's next text if none is being written, or turns the page once all have been started.
    void turnPage();
    /// Turns to the next story page, or past the last one.
    void toNextPage();
    /// Writes text `text` of page `page`, both from 1.
    void textAnim(int page, int text);
    /// Writes the first text of the page on top.
    void playText();
    /// Turns past the last story page.
    virtual void pageTurnAnim() = 0;

    const std::string levelsId;
    const LevelRecord& params;
    const int index;
    const Handle<Node> parent;
    const std::string event;
    const int func;
    std::vector<std::string> diarys;
    std::vector<Handle<Layout>> pageListL;
    std::vector<Handle<Layout>> pageListR;
    std::vector<std::vector<Handle<Label>>> textList;
    int pageIndex = 1;
    int diaryIndex = 1;
    /// True while no text is being written.
    bool flag = true;
    /// True while no page turns.
    bool flag1 = true;
    bool isFive = false;

protected:
    void onCreate() override;

    Book book() const { return isFive ? Book::Frontier : Book::Common; }
    DiaryHalves halves_;

private:
    /// A text has been written out; the reader may go on by itself.
    virtual void textDone(int page, int text) = 0;
    /// After the tap step of a release on the right half.
    virtual void afterTap() {}
    /// A new story page lies open, and its first text is about to be written.
    virtual void pageTurned() {}
    /// As a text starts to be written.
    virtual void textStarts(int, int) {}
    virtual std::string_view music() const = 0;
};

} // namespace tarnvale
