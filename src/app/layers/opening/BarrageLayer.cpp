#include "app/layers/opening/BarrageLayer.h"

#include "app/common/WidgetEventObj.h"
#include "app/configs/OpeningTables.h"

namespace tarnvale {
namespace {

constexpr int kRows = 10;
constexpr float kRowHeight = 50;
constexpr float kFirstRowAboveMiddle = 250;
constexpr Color kColors[] = {{255, 0, 0}, {0, 0, 255}, {255, 0, 255}};
/// Room kept between two comments in a row.
constexpr float kGap = 16;
/// Every comment has crossed by then.
constexpr Seconds kAllCrossed = 4s;
constexpr Seconds kWaitStep = 0.25s;
constexpr Seconds kQuickestCrossing = 1s;

struct Flight {
    int row;
    Seconds wait;
    Seconds crossing;
};

// The first comments fill the rows at once. The rest follow, the later the faster, so that all are gone together.
Flight drawFlight(int number) {
    if (number <= kRows)
        return {number, 0s, Seconds(dice().between(3, 4))};
    const Seconds wait(number / kRows * dice().between(1, 3));
    return {dice().between(1, kRows), wait, kAllCrossed - wait};
}

} // namespace

void BarrageLayer::onCreate() {
    WidgetEventObj::registerSingleEvent(*this, {.ScaleState = false});
    for (const std::string& comment : barrage())
        launch(comment, ++launched_);
}

float BarrageLayer::Pass::xAt(Seconds time) const {
    const double done = std::clamp((time - wait) / crossing, 0.0, 1.0);
    return from + distance * float(done);
}

bool BarrageLayer::meetsAnother(const Pass& pass) const {
    for (const Pass& other : passes_) {
        if (other.row != pass.row)
            continue;
        // Both move at constant speeds between these moments, so the gap between them is least at one of them, or
        // they pass through each other.
        const Seconds from = std::max(pass.wait, other.wait);
        const Seconds to = std::min(pass.wait + pass.crossing, other.wait + other.crossing);
        if (from >= to)
            continue;
        std::vector<Seconds> moments{from, to};
        for (const Seconds moment : {pass.wait + pass.crossing, other.wait + other.crossing})
            if (moment > from && moment < to)
                moments.push_back(moment);
        std::ranges::sort(moments);
        const float room = (pass.width + other.width) / 2 + kGap;
        float before = 0;
        for (std::size_t index = 0; index < moments.size(); ++index) {
            const float apart = pass.xAt(moments[index]) - other.xAt(moments[index]);
            if (std::abs(apart) < room || (index > 0 && (apart > 0) != (before > 0)))
                return true;
            before = apart;
        }
    }
    return false;
}

void BarrageLayer::launch(const std::string& comment, int number) {
    // Pale-edged, so that the bright words read on the camp behind them.
    const auto label = add<Label>(comment, TextStyle{.fontSize = float(dice().between(15, 35)),
                                                     .color = dice().pick(kColors),
                                                     .outline = 4,
                                                     .outlineColor = kPaper});
    const float width = label->contentSize().width;
    const float distance = (visibleSize().width + width) * (dice().chance(0.5f) ? 1.f : -1.f);
    const Flight flight = drawFlight(number);
    Pass pass{flight.row, -distance / 2, distance, width, flight.wait, flight.crossing};
    // A later comment keeps its row and side unless it would print over another there; then it takes the first row
    // that is clear, going its own way or else the other. When every row is taken it waits, a little at a time, for
    // one to clear, and then crosses the quicker, to be gone with the others. One that finds no room is left out
    // rather than printed over another.
    const Pass drawn = pass;
    const auto findRow = [&] {
        for (const float side : {1.f, -1.f})
            for (int tried = 0; tried < kRows; ++tried) {
                pass.row = (drawn.row + tried - 1) % kRows + 1;
                pass.from = drawn.from * side;
                pass.distance = drawn.distance * side;
                if (!meetsAnother(pass))
                    return true;
            }
        return false;
    };
    while (!findRow()) {
        pass.wait += kWaitStep;
        pass.crossing = kAllCrossed - pass.wait;
        if (pass.crossing < kQuickestCrossing) {
            label->removeFromParent();
            return;
        }
    }
    passes_.push_back(pass);
    ++crossing_;
    label->setPosition(screenCentre() + Vec2{pass.from, kFirstRowAboveMiddle - kRowHeight * float(pass.row - 1)});

    const auto arrive = [this] {
        if (--crossing_ == 0)
            removeFromParent();
    };
    label->run(act::sequence(
        {act::delay(pass.wait), act::moveBy(pass.crossing, {pass.distance, 0}), act::call(arrive), act::removeSelf()}));
}

} // namespace tarnvale
