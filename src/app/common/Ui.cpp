/*
 * Helpers shared by screens: picture loading, scale animations, buttons for scrolling rows, and a
 * bar that follows a list. The bar is sized from the row count when it is set up, and a handler on
 * the list then moves it at each scroll event.
 */
#include "app/common/Ui.h"

#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace tarnvale {
namespace {

constexpr float kShortestBar = 100;
constexpr float kLeastTravel = 80;
constexpr float kRowsInView = 4;
constexpr float kOverscrollFollow = 0.1f;
/// Row buttons tell a tap from a scroll by the moves of the finger.
constexpr int kScrollingMoves = 15;

// On a track of 400, 10 rows give 400 * 4 / 10 = 160, and 50 rows give 32, raised to 100. With 3
// rows the result would exceed the track, so the bar gets 320 and keeps 80 to travel.
float barLength(float track, int rows) {
    const float length = rows > 0 ? track * kRowsInView / float(rows) : track;
    if (length < kShortestBar)
        return kShortestBar;
    return length < track ? length : track - kLeastTravel;
}

} // namespace

void loadOpaquePicture(std::string_view file) {
    TextureCache::current().load(file, PixelFormat::RGB565);
    TextureCache::current().setDefaultFormat(PixelFormat::RGBA4444);
}

void prefetchPictures(std::span<const std::string> pictures) {
    for (const std::string& picture : pictures)
        if (auto file = SpriteFrameCache::current().fileOf(picture))
            TextureCache::current().prefetch(*file);
}

void magnifyAction(Node& node) {
    node.run(act::sequence({act::scaleTo(0.2s, 1.15f), act::scaleTo(0.1s, 1.1f)}));
}

void shrinkAction(Node& node) {
    node.run(act::sequence({act::scaleTo(0.2s, 0.95f), act::scaleTo(0.1s, 1.f)}));
}

void onRowButton(Button& button, std::function<void()> action) {
    button.setSwallowsTouches(false);
    button.setZoomsWhenPressed(true);
    button.onTouch([action = std::move(action)](TouchPhase phase, const Touch& touch) {
        if (phase == TouchPhase::Ended && touch.moves < kScrollingMoves)
            action();
    });
}

void listScrollEvent(ScrollView& list, Node& track, Node& bar, std::optional<int> rows,
                     std::function<void()> alsoOnScroll) {
    const float height = track.contentSize().height;
    const float length = barLength(height, rows.value_or(int(list.inner().childCount())));
    bar.setContentSize({track.contentSize().width, length});

    // The bar is held by a handle and checked, as it may go before the list does. The lengths are
    // fixed here, so a changed row count needs a new call.
    const auto follow = [&list, thumb = Handle(&bar), top = height - length / 2, bottom = length / 2] {
        const float within = std::clamp(list.offset(), 0.f, list.range());
        const float share = list.range() > 0 ? within / list.range() : 0;
        // Past an end the bar follows at a tenth: with a range of 300, an offset of 320 puts it at
        // the bottom and 2 further.
        if (thumb)
            thumb->setY(mix(top, bottom, share) - (list.offset() - within) * kOverscrollFollow);
    };
    // Places the bar at once, before any scrolling.
    follow();
    list.onScroll([follow, alsoOnScroll = std::move(alsoOnScroll)](ScrollView::Event) {
        follow();
        if (alsoOnScroll)
            alsoOnScroll();
    });
}

std::unique_ptr<Button> createCtrlButton(const CtrlButtonParams& params) {
    auto button = create<Button>(params.image, params.pressedImage, params.pressedImage);
    button->setPosition(params.position);
    button->onTouch(params.callback);
    if (!params.text.empty())
        button->title().setText(params.text);
    return button;
}

} // namespace tarnvale
