#pragma once

#include "app/common/LayerObj.h"
#include "app/objects/diary/DiaryBook.h"
#include "app/objects/diary/LevelsItem.h"

namespace tarnvale {

/// The levels of one group as a little book, six to a right-hand page. It opens on the page of the newest open level,
/// and a level chosen opens its story.
class Diary2Layer : public LayerObj, public LevelChooser {
public:
    static constexpr int onePage = 6;

    explicit Diary2Layer(int group) : params(group) {}

    void selectLevels(const std::string& levelsId, const LevelRecord& record) override;
    void setBlueIndex(int position) override { blueIndex = position; }
    /// Turns the right half back in when the page above has gone.
    void updateValue() override;

    void nextPage();
    void previousPage();

    const int params;
    int countPage = 0;
    int currentPage = 1;
    std::vector<Handle<Layout>> pageList;
    std::vector<Handle<LevelsItem>> levelsList;
    /// The name of the last open level, which the guide points at.
    Handle<Label> newLevels;
    std::optional<int> blueIndex;

protected:
    void onCreate() override;
    void onEnter() override;

private:
    DiaryHalves halves_;
    /// False while a level is being opened.
    bool flag = true;
    /// False while a page turns.
    bool flag1 = true;
    bool autoTurned_ = false;
};

} // namespace tarnvale
