#include "app/objects/rewards/Cards.h"

namespace tarnvale {

Handle<Layout> addCentredLayout(Node& card, std::string_view file) {
    const auto layout = card.add<Layout>(file);
    // The card is found by its class; its layout should not be mistaken for it.
    layout->setName("face");
    layout->setAnchor({0.5f, 0.5f});
    layout->setPosition(card.contentSize().at({0.5f, 0.5f}));
    return layout;
}

} // namespace tarnvale
