#pragma once

#include "app/layers/diary/StoryReader.h"

namespace tarnvale {

/// The story of a level, before its page: one to three double pages. After the last, the level's page opens.
class Diary4Layer : public StoryReader {
public:
    using StoryReader::StoryReader;

    /// How the page's texts follow one another without a tap.
    enum class RunMode { LeftOnly = 1, WholePage = 2 };

    void pageTurnAnim() override;

    std::vector<std::pair<int, int>> textListLR; ///< For each story page, its left and right texts.
    RunMode currentLR = RunMode::WholePage;

protected:
    void onCreate() override;

private:
    void textDone(int page, int text) override;
    void afterTap() override;
    void pageTurned() override { currentLR = RunMode::WholePage; }
    void textStarts(int page, int text) override;
    std::string_view music() const override;
};

} // namespace tarnvale
