/*
 * Chooses the picture, greyness and zoom from the button's state in `updateLook`. The zoom then
 * moves towards its target frame by frame, and `drawTree` applies it to the drawing alone, along
 * with the pressed shade.
 */
#include "engine/ui/Button.h"

namespace engine {
namespace {

constexpr float kPressedZoom = 1.08f;
constexpr float kZoomPerSecond = 1.5f;
constexpr Color kPressedShade{225, 225, 225};

} // namespace

Button::Button(std::string_view normal, std::string_view pressed, std::string_view disabled) {
    setPictures(normal, pressed, disabled);
}

void Button::setPictures(std::string_view normal, std::string_view pressed, std::string_view disabled) {
    normal_ = findPicture(normal);
    pressed_ = findPicture(pressed);
    disabled_ = findPicture(disabled);
    Button::updateLook();
}

Label& Button::title() {
    if (!title_) {
        title_ = add<Label>();
        // A label made after the button got its size still has to be centred.
        onResize();
    }
    return *title_;
}

void Button::updateLook() {
    setPicture(!isBright() && disabled_ ? disabled_ : isPressed() && pressed_ ? pressed_ : normal_);
    setGrey(!isBright() && !disabled_);
    zoomTo(isPressed() && zooms_ ? kPressedZoom : 1);
}

void Button::zoomTo(float target) {
    // Cancelled first, so that a release during the swelling does not leave two zooms pulling
    // against each other.
    zooming_.cancel();
    if (zoom_ == target)
        return;
    zooming_ = everyFrame([this, target](Seconds elapsed) {
        const float reach = kZoomPerSecond * float(elapsed.count());
        // The clamp lands exactly on `target` once it is within reach, so the comparison below can
        // end the zoom; 1 to 1.08 takes about 0.05 s.
        zoom_ = std::clamp(target, zoom_ - reach, zoom_ + reach);
        if (zoom_ == target)
            zooming_.cancel();
    });
}

void Button::onResize() {
    if (title_)
        title_->setPosition(contentSize().centre());
}

void Button::drawTree(Renderer& renderer, const Placement& own, const Placement& inherited) const {
    // The shift keeps the centre in place: at width 100 and zoom 1.08 it is -4, and -4 + 50 * 1.08
    // is 50 again.
    const Transform zoomed = own.transform * Transform::of(contentSize().centre() * (1 - zoom_), 0, {zoom_, zoom_});
    const Color shade = isPressed() && !pressed_ ? kPressedShade : kWhite;
    Widget::drawTree(renderer, {zoomed, own.tint * shade}, {zoomed, inherited.tint});
}

} // namespace engine
