/*
 * Builds the open book from a background and two empty leaves, to which a page then adds its
 * layouts.
 */
#include "app/objects/diary/DiaryBook.h"

namespace tarnvale {
namespace {

constexpr Size kLeafSize{480, 590};

Handle<Node> addHalfNode(Node& page, Vec2 anchor) {
    auto half = page.add<Node>();
    half->setContentSize(kLeafSize);
    half->setAnchor(anchor);
    half->setPosition(screenCentre());
    return half;
}

} // namespace

DiaryHalves openDiary(Node& page, std::string_view background, std::initializer_list<std::string_view> layouts) {
    for (const std::string_view layout : layouts)
        Layout::prefetch(layout);
    loadOpaquePicture(background);
    page.add<Sprite>(background)->setPosition(screenCentre());
    // Anchor x 1 is the left half's right edge, and 0 the right half's left edge. Both stand on
    // the screen's centre, so either one turns about the spine.
    return {.left = addHalfNode(page, {1, 0.5f}), .right = addHalfNode(page, {0, 0.5f})};
}

Handle<Layout> addHalf(Node& half, std::string_view file) {
    return half.add<Layout>(file);
}

void dim(Node& node) {
    node.setColor(kDisabledTint);
    node.setTintsChildren(true);
}

} // namespace tarnvale
