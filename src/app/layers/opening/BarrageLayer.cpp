#include "app/layers/opening/BarrageLayer.h"

#include "app/common/WidgetEventObj.h"
#include "app/configs/OpeningTables.h"

namespace tarnvale {
namespace {

constexpr int kRows = 10;
constexpr float kRowHeight = 50;
constexpr float kFirstRowAboveMiddle = 250;
constexpr Color kColors[] = {{255, 0, 0}, {0, 0, 255}, {255, 0, 255}};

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
    return {dice().between(1, kRows), wait, 4s - wait};
}

} // namespace

void BarrageLayer::onCreate() {
    WidgetEventObj::registerSingleEvent(*this, {.ScaleState = false});
    for (const std::string& comment : barrage())
        launch(comment, ++crossing_);
}

void BarrageLayer::launch(const std::string& comment, int number) {
    const auto label = add<Label>(comment, TextStyle{.fontSize = float(dice().between(15, 35)),
                                                     .color = dice().pick(kColors),
                                                     .outline = 2,
                                                     .outlineColor = kWhite});
    const float distance = (visibleSize().width + label->contentSize().width) * (dice().chance(0.5f) ? 1.f : -1.f);
    const Flight flight = drawFlight(number);
    label->setPosition(screenCentre() + Vec2{-distance / 2, kFirstRowAboveMiddle - kRowHeight * float(flight.row - 1)});

    const auto arrive = [this] {
        if (--crossing_ == 0)
            removeFromParent();
    };
    label->run(
        act::sequence({act::delay(flight.wait), act::moveBy(flight.crossing, {distance, 0}), act::call(arrive)}));
}

} // namespace tarnvale
