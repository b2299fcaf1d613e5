/*
 * Shows the parts that other screens share: the loading screen, the page frame, confirmations,
 * toasts, effects and the turning leaf. Most entries only call the shared function and put its
 * result on the running scene.
 */
#include "app/common/CommonUtil.h"
#include "app/common/Screens.h"
#include "app/common/TitleBgLayer.h"
#include "app/common/Toasts.h"
#include "app/common/YanhuaLayer.h"
#include "playtest/Screens.h"

namespace playtest {
namespace {

using namespace tarnvale;

// No word gives nullopt, not an empty text, so the receiver can tell that nothing was said; the
// toast then uses its own sample.
std::optional<std::string> optionalText(Words& words) {
    return words.empty() ? std::nullopt : std::optional(words.text());
}

// open PageTurn [back]: the diary, with a leaf that turns.
void turnPage(Session&, Words& words) {
    auto book = create<LayerObj>();
    book->add<Sprite>("resources/UI/diaryLevels/map_b.png")->setPosition(screenCentre());
    const auto leaf = book->add<Sprite>("resources/UI/diaryLevels/map_inr.png");
    // Anchored at the middle of its left edge and placed at the centre, the leaf extends to the
    // right from the book's middle.
    leaf->setAnchor({0, 0.5f});
    leaf->setPosition(screenCentre());
    // Any other word, or none, turns the page forward.
    if (optionalText(words) == "back") {
        leaf->setVisible(false);
        CommonUtil::pagePreviousAnim(*book, *leaf);
    } else {
        CommonUtil::pageNextAnim(*book, *leaf);
    }
    // Moving the pointer leaves the book where it is in memory, so the references given to the
    // animation still hold.
    TitleBgLayer::open(usualHost(), std::move(book));
}

} // namespace

Commands shellScreens() {
    return {
        {"LoadingScene", [](Session&, Words&) { goToHub(); }},
        {"TitleBgLayer", [](Session&, Words&) { TitleBgLayer::open(usualHost(), create<LayerObj>()); }},
        {"ConfirmLayer",
         [](Session&, Words& words) { runningScene().addChild(CommonUtil::confirm({optionalText(words)})); }},
        {"ConfirmLayer2", [](Session&, Words&) { runningScene().addChild(CommonUtil::confirm2()); }},
        {"ConfirmLayer3",
         [](Session&, Words& words) { runningScene().addChild(CommonUtil::confirm3({optionalText(words)})); }},
        {"PlantSpeedLayer", [](Session&, Words&) { runningScene().addChild(CommonUtil::showSpeed()); }},
        {"YanhuaLayer", [](Session&, Words&) { runningScene().add<YanhuaLayer>(); }},
        {"YanhuaLayer2", [](Session&, Words&) { runningScene().add<YanhuaLayer2>(); }},
        {"Toast", [](Session&, Words& words) { showResult1({optionalText(words).value_or("铜钱 x3000")}); }},
        {"PageTurn", turnPage},
    };
}

} // namespace playtest
