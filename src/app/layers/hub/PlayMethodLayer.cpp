/*
 * Fills a page view from a layout file with a fixed run of numbered pictures, having asked for all
 * of them up front. Touches are shielded from what lies below, and the tap that removes the layer
 * is attached to the last page alone.
 */
#include "app/layers/hub/PlayMethodLayer.h"

#include "app/common/Dialog.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Panel.h"

#include <fmt/core.h>

namespace tarnvale {
namespace {

constexpr int kPages = 4;
constexpr float kPictureWidth = 1334;

std::string pictureOf(int number) {
    return fmt::format("resources/UI/playMethod/playMethod{}.png", number);
}

/// Appends page `number`, and returns its picture.
Handle<Sprite> appendPage(PageView& pages, int number) {
    const Size screen = visibleSize();
    auto page = create<Panel>(screen);
    auto picture = page->add<Sprite>(pictureOf(number));
    picture->setAnchor({0, 0.5f});
    picture->setPosition(screen.at({0, 0.5f}));
    // Scaled by width only, from the left middle: a screen 667 wide draws the picture at half
    // size, still centred in height.
    picture->setScale(screen.width / kPictureWidth);
    pages.append(std::move(page));
    return picture;
}

} // namespace

void PlayMethodLayer::onCreate() {
    setZ(Dialog::kZ);
    shieldTouches();
    std::vector<std::string> pictures;
    for (int number = 1; number <= kPages; ++number)
        pictures.push_back(pictureOf(number));
    prefetchPictures(pictures);

    const auto pages = loadLayout("resources/csb/PlayMethodLayer.csb")->require<PageView>("PageView");
    for (int number = 1; number < kPages; ++number)
        appendPage(*pages, number);
    onTap(appendPage(*pages, kPages), kNoPress, [this] { removeFromParent(); });
}

} // namespace tarnvale
