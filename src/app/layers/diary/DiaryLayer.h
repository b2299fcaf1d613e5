#pragma once

#include "app/common/LayerObj.h"
#include "app/objects/diary/DiaryBook.h"

namespace tarnvale {

/// The diary's front page: the three chapters of the story, the duel and the trials. A chapter turns the page to its
/// own; the two side modes leave for their scenes.
class DiaryLayer : public LayerObj {
public:
    /// The chapters by the number that their pages are made with: 1, 2 (the kingdoms) and 5 (the frontier).
    static constexpr int kChapterOne = 1;
    static constexpr int kKingdoms = 2;
    static constexpr int kFrontier = 5;

    // The entries, which the guide finds by these names.
    Handle<Node> chuanyue;
    Handle<Node> sanguo;
    Handle<Node> taguo;
    Handle<Node> dantiao;
    Handle<Node> shilian;

    /// Turns back to this page when the one above it has gone.
    void updateValue() override;
    /// Turns the page, then opens the chapter.
    void pageTurnAnim(int chapter);
    /// Marks one of the five entries, 1 to 5.
    void selectCB(int marker);

protected:
    void onCreate() override;

private:
    void openChapter(int chapter, int marker, std::string_view gate, std::string_view refusal);
    void onDuel();
    void onTrials();
    void buyTrialRun();
    void toast(std::string_view text);

    DiaryHalves halves_;
    std::array<Handle<CheckBox>, 5> markers_;
    /// False while the page turns.
    bool idle_ = true;
};

/// Leaves for the trials, in a scene of their own.
void startTrials();

/// The silver that the next bought trial run costs, when `runsStarted` runs have been started today.
Amount trialRunPrice(std::int64_t runsStarted);

} // namespace tarnvale
