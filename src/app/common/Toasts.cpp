/*
 * Makes toasts with set styles, paths and places, and hands them to a parent node. Position,
 * picture and anchor are set before that, because a toast starts moving when it enters the scene.
 * Amounts are first turned into lines of text, and timers on the running scene then show the lines
 * one after another.
 */
#include "app/common/Toasts.h"

namespace tarnvale {
namespace {

constexpr int kToastZ = 10;
constexpr Vec2 kAboveCentre{0, 100};
constexpr Seconds kRiseTime = 0.8s;
// Shorter than `kRiseTime`, so neighbouring toasts of a list are up together for 0.3 s.
constexpr Seconds kToastInterval = 0.5s;

constexpr ToastPath rising(float height) {
    return {.rise = {0, height}, .riseTime = kRiseTime, .life = kRiseTime};
}

} // namespace

Handle<Toast> addToast(std::string_view text, Node& parent, const ToastPath& path) {
    auto toast = create<Toast>(text, kToastStyle, path);
    toast->setPosition(screenCentre() + kAboveCentre);
    return parent.addChild(std::move(toast), kToastZ);
}

void createInfo(std::string_view text, std::string_view picture) {
    auto toast = create<Toast>(text, kToastStyle, rising(50));
    toast->setPosition(screenCentre() + kAboveCentre);
    if (!picture.empty()) {
        // The words begin 20 right of the middle, the picture's centre is 20 left of it.
        constexpr float kGap = 20;
        toast->addIcon(fmt::format("{}.png", picture), 0.6f, 2 * kGap);
        // `addIcon` has moved the anchor to the left end of the words, so this sets where they
        // begin.
        toast->setX(screenCentre().x + kGap);
    }
    runningScene().addChild(std::move(toast), kToastZ);
}

void showResult1(const std::vector<std::string>& texts) {
    Seconds delay{};
    for (const std::string& text : texts) {
        // The text is captured by copy, since `texts` may be gone when the timer fires. Three
        // texts start at 0, 0.5 and 1 s.
        runningScene().after(delay, [text] { createInfo(text); });
        delay += kToastInterval;
    }
}

void showResult(const ResultAmounts& amounts) {
    std::vector<std::string> texts;
    for (const auto& [name, amount] : {std::pair{"张飞 x ", amounts.gsNum},
                                       {"元宝 x ", amounts.silver},
                                       {"铜钱 x ", amounts.coins},
                                       {"粮草 x ", amounts.provender}})
        if (amount != 0)
            texts.push_back(name + std::to_string(amount));
    showResult1(texts);
}

void showVitalityShort(Node& overlay, std::optional<float> rightOfCentre) {
    constexpr TextStyle kStyle{.fontSize = 32, .color = {80, 80, 80}, .outline = 4, .outlineColor = kPaper};
    constexpr int kOverEverything = 10000;
    auto toast = create<Toast>("体力不足！", kStyle, rising(80));
    toast->setPosition(screenCentre());
    if (rightOfCentre) {
        // Anchored by the right end of its words, so that the x set next is where they end.
        toast->anchorWords({1, 0.5f});
        toast->setX(screenCentre().x + *rightOfCentre);
    }
    overlay.addChild(std::move(toast), kOverEverything);
}

} // namespace tarnvale
