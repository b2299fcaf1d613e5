#pragma once

#include "app/layers/diary/StoryReader.h"

namespace tarnvale {

/// The close of chapter two, after the last level of Wei: two double pages that wait for a tap after every text, and
/// then the epilogue.
class Diary6Layer : public StoryReader {
public:
    using StoryReader::StoryReader;

    void pageTurnAnim() override;

private:
    void textDone(int, int) override {}
    std::string_view music() const override { return KMUNSIC::RIJI2; }
};

/// The epilogue: its texts, and then a round hole that opens through the page on what he has lost. A tap after that
/// goes home.
class Diary7Layer : public LayerObj {
public:
    static constexpr int kRevealTicks = 40;
    static constexpr Seconds kRevealTick = 0.1s;

    Diary7Layer(std::string levelsId, const LevelRecord& params, int index);

    void turnPage();
    void textAnim(int text);

    const std::string levelsId;
    std::vector<Handle<Label>> textList;
    int diaryIndex = 1;
    /// True while no text is being written.
    bool flag = true;
    /// The reveal has finished.
    bool flag2 = false;
    /// The reveal has not started.
    bool flag3 = true;
    int step = 0;

protected:
    void onCreate() override;

private:
    void reveal();

    Handle<Layout> layout_;
};

} // namespace tarnvale
