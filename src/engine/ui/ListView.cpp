/*
 * Lines the items up along the scrolling axis and sizes the inner node to fit them. Adding,
 * removing and clearing all end in layOut, which first drops the handles of nodes that are gone or
 * have no parent, so removal needs no search of the list.
 */
#include "engine/ui/ListView.h"

namespace engine {

void ListView::removeItem(Node& item) {
    item.removeFromParent();
    layOut();
}

void ListView::clear() {
    inner().removeAllChildren();
    layOut();
}

void ListView::layOut() {
    std::erase_if(items_, [](const Handle<Node>& item) { return !item || !item->parent(); });
    // Starting one spacing short leaves no gap after the last item: three items of 100 with
    // spacing 10 make 320.
    float length = -spacing_;
    for (const Handle<Node>& item : items_)
        length += along(item->boundsInParent().size()) + spacing_;
    setInnerSize(isVertical() ? Size{0, length} : Size{length, 0});

    const Size room = inner().contentSize();
    float used = 0;
    for (const Handle<Node>& item : items_) {
        const Rect bounds = item->boundsInParent();
        const float middle = used + along(bounds.size()) / 2;
        const Vec2 centre = isVertical() ? Vec2{room.width / 2, room.height - middle} : Vec2{middle, room.height / 2};
        item->setPosition(item->position() + centre - bounds.centre());
        used += along(bounds.size()) + spacing_;
    }
}

} // namespace engine
