#include "app/common/Toasts.h"

namespace tarnvale {
namespace {

constexpr int kToastZ = 10;
constexpr Vec2 kAboveCentre{0, 100};
constexpr Seconds kRiseTime = 0.8s;
constexpr Seconds kToastInterval = 0.5s;

Action riseAndGo(float height) {
    return act::sequence({act::moveBy(kRiseTime, {0, height}), act::removeSelf()});
}

} // namespace

Handle<Label> addToast(std::string_view text, Node& parent) {
    auto toast = parent.addChild(create<Label>(text, kToastStyle), kToastZ);
    toast->setPosition(screenCentre() + kAboveCentre);
    return toast;
}

void createInfo(std::string_view text, std::string_view picture) {
    const auto toast = addToast(text, runningScene());
    toast->run(riseAndGo(50));
    if (picture.empty())
        return;
    constexpr float kGap = 20;
    toast->setAnchor({0, 0.5f});
    toast->setX(screenCentre().x + kGap);
    const auto icon = toast->add<Sprite>(fmt::format("{}.png", picture));
    icon->setScale(0.6f);
    icon->setPosition({-2 * kGap, toast->contentSize().height / 2});
}

void showResult1(const std::vector<std::string>& texts) {
    Seconds delay{};
    for (const std::string& text : texts) {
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
    const auto toast = overlay.addChild(create<Label>("体力不足！", kStyle), kOverEverything);
    toast->setPosition(screenCentre());
    if (rightOfCentre) {
        toast->setAnchor({1, 0.5f});
        toast->setX(screenCentre().x + *rightOfCentre);
    }
    toast->run(riseAndGo(80));
}

} // namespace tarnvale
