/*
 * Turns the announced hazards into a short list of separate spans, then lays one rim and one fill
 * over each. The list is rebuilt on every call, while the sprites are kept and reused by index, so
 * a mark belongs to no particular hazard.
 */
#include "native/battle/view/DangerMarks.h"

#include "native/battle/view/Projection.h"

namespace tarnvale::battle {
namespace {

using namespace engine;

constexpr float kMarkHeight = 2 * kGroundDepth + 34;
constexpr float kNarrowest = 64;

struct Danger {
    Span span;
    float ripeness = 0; ///< from 0 when it is announced to 1 when it strikes
};

/// From left to right, with those that overlap made one.
std::vector<Danger> dangersAmong(std::span<const Hazard> hazards) {
    std::vector<Danger> dangers;
    // Ripeness is the share of the wait already gone: 0.3 s elapsed with 0.9 s left gives 0.25. It
    // is capped at 1.
    for (const Hazard& hazard : hazards)
        if (hazard.announced)
            dangers.push_back({hazard.danger(), std::min(hazard.elapsed / (hazard.elapsed + hazard.timeLeft()), 1.f)});
    // Merging looks only at the last span kept, which works only in order of left edges.
    std::ranges::sort(dangers, {}, [](const Danger& danger) { return danger.span.left; });

    std::vector<Danger> merged;
    for (const Danger& danger : dangers) {
        if (merged.empty() || merged.back().span.right < danger.span.left) {
            merged.push_back(danger);
        } else {
            // The larger right edge is kept because a later span may lie wholly inside an earlier
            // one. Spans 0–100, 80–150 and 200–260 become 0–150 and 200–260; spans that just touch
            // are joined too. The riper danger sets the fill.
            merged.back().span.right = std::max(merged.back().span.right, danger.span.right);
            merged.back().ripeness = std::max(merged.back().ripeness, danger.ripeness);
        }
    }
    return merged;
}

} // namespace

std::vector<Rect> DangerMarks::shownOnScreen() const {
    std::vector<Rect> shown;
    for (const Mark& mark : marks_)
        if (mark.rim->isVisible() && isVisible())
            shown.push_back(mark.rim->boundsOnScreen());
    return shown;
}

void DangerMarks::follow(std::span<const Hazard> hazards) {
    const std::vector<Danger> dangers = dangersAmong(hazards);
    while (marks_.size() < dangers.size())
        marks_.push_back({.rim = add<Sprite>("battle_danger.png"), .fill = add<Sprite>("battle_danger_fill.png")});

    for (std::size_t index = 0; index < marks_.size(); ++index) {
        const auto& [rim, fill] = marks_[index];
        rim->setVisible(index < dangers.size());
        fill->setVisible(index < dangers.size());
        // Spare marks stay hidden for a later call.
        if (index >= dangers.size())
            continue;
        const auto& [span, ripeness] = dangers[index];
        const float width = std::max(span.width(), kNarrowest);
        rim->setPosition({span.centre(), kGroundMiddle - kGroundDepth / 4});
        rim->setContentSize({width, kMarkHeight});
        fill->setPosition(rim->position());
        // The fill grows from the narrowest width to the rim's: at ripeness 0.5 under a rim of 264
        // it is 164 wide.
        fill->setContentSize({mix(kNarrowest, width, ripeness), kMarkHeight});
        fill->setOpacity(int(mix(60.f, 255.f, ripeness)));
    }
}

} // namespace tarnvale::battle
