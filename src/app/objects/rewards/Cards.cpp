/*
 * Centres a card's layout, tells taps on a row from scrolls by counting move events, and wires a
 * popup's close button.
 */
#include "app/objects/rewards/Cards.h"

#include "app/common/Hub.h"

namespace tarnvale {

Handle<Layout> addCentredLayout(Node& card, std::string_view file) {
    auto layout = card.add<Layout>(file);
    // The card is found by its class; its layout should not be mistaken for it.
    layout->setName("face");
    layout->setAnchor({0.5f, 0.5f});
    layout->setPosition(card.contentSize().at({0.5f, 0.5f}));
    return layout;
}

void onRowTap(Node& background, std::function<void()> tapped) {
    // The three handlers are separate closures, so they share one counter on the heap; it starts
    // again at 0 with every touch. After 14 moves the release is still a tap, after 15 it is not.
    auto moves = std::make_shared<int>(0);
    ListenerUtil::addListentrTouchOneByOneOutEnd(background,
                                                 {.began =
                                                      [moves](const Touch&) {
                                                          *moves = 0;
                                                          playSound(KSOUND::PUT);
                                                          return true;
                                                      },
                                                  .moved = [moves](const Touch&) { ++*moves; },
                                                  .ended =
                                                      [moves, tapped = std::move(tapped)](const Touch&) {
                                                          if (*moves < kRowTapMoves)
                                                              tapped();
                                                      }},
                                                 false);
}

void closesPopup(Button& close, Node& popup) {
    close.onTouch([](TouchPhase phase, const Touch&) {
        if (phase == TouchPhase::Began)
            playSound(KSOUND::PUT);
    });
    // The handle is tested in case the popup has gone before the click. The hub is looked up and
    // refreshed before the removal, because ancestor() has to climb from a popup that is still in
    // the tree.
    close.onClick([popup = Handle<Node>(&popup)] {
        if (!popup)
            return;
        if (const auto hub = popup->ancestor<Hub>())
            hub->refresh();
        popup->removeFromParent();
    });
}

} // namespace tarnvale
