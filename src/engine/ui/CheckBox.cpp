/*
 * The mark's visibility is itself the selected state, so `updateLook` hides the mark by opacity,
 * which leaves the selection intact while the box is disabled.
 */
#include "engine/ui/CheckBox.h"

namespace engine {

CheckBox::CheckBox(std::string_view box, std::string_view mark, std::string_view disabled)
    : box_(findPicture(box)), disabled_(findPicture(disabled)), mark_(add<Sprite>(mark)) {
    setSelected(false);
    CheckBox::updateLook();
}

void CheckBox::activate() {
    setSelected(!isSelected());
    // Calls a copy, so that the handler can replace `changeHandler_` through `onChange` while it
    // runs.
    if (const auto handler = changeHandler_)
        handler(isSelected());
}

void CheckBox::updateLook() {
    setPicture(!isBright() && disabled_ ? disabled_ : box_);
    setGrey(!isBright() && !disabled_);
    mark_->setGrey(!isBright());
    mark_->setOpacity(!isBright() && disabled_ ? 0 : 255);
}

void CheckBox::onResize() {
    mark_->setPosition(contentSize().centre());
}

} // namespace engine
