// What follows a trials run: the summary of its kills and points, and the exchange of points for goods.
#pragma once

#include "app/common/LayerObj.h"
#include "app/common/ObserverLayer.h"
#include "app/objects/modes/TrialsRules.h"

namespace tarnvale {

/// The points banked across runs.
inline constexpr std::string_view kTrialsScoreKey = "trailsSumScore";

/// One entry of the summary's kill list: the animal and how many fell.
class TrialsAnimalHead : public Node {
public:
    TrialsAnimalHead(std::string monsterId, int count) : monsterId_(std::move(monsterId)), count_(count) {}

protected:
    void onCreate() override;

private:
    std::string monsterId_;
    int count_;
};

/// The run's kills, its points and the banked total; exchange now or keep the points.
class TrialsSummary : public LayerObj, public ObserverLayer {
public:
    explicit TrialsSummary(KillTally tally) : monsterDataList_(std::move(tally)) {}

    Amount nowScore() const { return nowScoreNum_; }

protected:
    void onEnter() override;

private:
    KillTally monsterDataList_;
    Amount nowScoreNum_ = 0;
    Amount sumScoreNum_ = 0;
};

/// Points into experience or silver; everything is paid out when it closes.
class TrailsExchange : public LayerObj, public ObserverLayer {
public:
    explicit TrailsExchange(Amount points) { exchange_.sumScore_ = points; }

protected:
    void onEnter() override;

private:
    void showSelection();
    void redraw();

    ScoreExchange exchange_;
    int select_ = 1;
    Handle<Layout> layout_;
};

} // namespace tarnvale
