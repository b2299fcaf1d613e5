/*
 * Builds a dialog with a question over three animated figures, one for each tier of a troop
 * family, and passes the taps on its buttons to the caller's callbacks. The parameters stay in the
 * object because the tap handlers read them long after creation. The dialog doesn't take itself
 * off: its own part in a tap is just the sound.
 */
#include "app/objects/hero/AberranceLayer.h"

#include "app/common/Figures.h"

namespace tarnvale {
namespace {

constexpr int kLayoutZ = 500;
constexpr float kFigureRise = 45;
constexpr float kSignBelowTop = 50;

} // namespace

std::array<std::string_view, 3> AberranceLayer::figuresOf(TroopFamily family) {
    switch (family) {
    case TroopFamily::Rat: return {"laoshu", "laoshu_lv2", "laoshu_lv3"};
    case TroopFamily::Duck: return {"duck_lv1", "duck_lv2", "duck_lv3"};
    case TroopFamily::Chicken: return {"chicken_lv1", "chicken_lv2", "chicken_lv3"};
    case TroopFamily::Alpaca: return {"caonima_lv1", "caonima_lv2", "caonima_lv3"};
    case TroopFamily::Bear: return {"xiong_lv1", "xiong_lv2", "xiong_lv3"};
    case TroopFamily::Rhino: return {"xiniu_lv1", "xiniu_lv2", "xiniu_lv3"};
    case TroopFamily::Bat: return {"bianfu_lv1", "bianfu_lv2", "bianfu_lv3"};
    }
    return {};
}

void AberranceLayer::onCreate() {
    const auto layout = loadLayout("resources/csb/ConfirmLayer2.csb");
    layout->setZ(kLayoutZ);
    shieldTouches();
    if (params_.content)
        layout->require<Label>("confirmbg/content")->setText(*params_.content);

    const auto figures = figuresOf(params_.type);
    for (int tier = 1; tier <= 3; ++tier) {
        const auto box = layout->require(fmt::format("confirmbg_bg/bg{}", tier));
        // A figure that can't be created leaves its box empty, and the other tiers are still
        // drawn.
        auto figure = createFigure(figures[std::size_t(tier) - 1]);
        if (!figure)
            continue;
        figure->setAnimation("wait", {.loop = true});
        figure->setPosition({box->contentSize().width / 2, kFigureRise});
        if (tier == params_.level)
            figure->add<Sprite>("UI_aberrance_sign.png")
                ->setPosition({figure->contentSize().width / 2, box->contentSize().height - kSignBelowTop});
        // The box takes over the figure here and the local pointer is left empty, so the
        // animation, position and sign must all be set before.
        box->addChild(std::move(figure));
    }

    onTap(layout->require("confirmbg/okSprite"), kButtonPress, [this] {
        // The callback runs first, because its answer chooses the sound. Without a callback the
        // answer counts as No.
        switch (params_.okCallback ? params_.okCallback() : OkSound::No) {
        case OkSound::Affirm: playSound(KSOUND::AFFIRM); break;
        case OkSound::No: playSound(KSOUND::NO); break;
        case OkSound::Silent: break;
        }
    });
    onTap(layout->require("confirmbg/closeSprite"), kButtonPress, [this] {
        playSound(KSOUND::NO);
        if (params_.closeCallback)
            params_.closeCallback();
    });
}

} // namespace tarnvale
