#pragma once

#include "engine/scene/Label.h"
#include "engine/ui/Widget.h"

namespace engine {

/// A picture to press. Without a pressed picture it darkens a little, and without a disabled one it turns grey.
class Button : public Widget {
public:
    explicit Button(std::string_view normal = {}, std::string_view pressed = {}, std::string_view disabled = {});

    /// An empty name means no picture of its own for that state.
    void setPictures(std::string_view normal, std::string_view pressed = {}, std::string_view disabled = {});
    /// Whether it swells while pressed. That is only drawn: the node's scale is left to the screen.
    void setZoomsWhenPressed(bool zooms) { zooms_ = zooms; }

    /// The label in its middle, made when first asked for.
    Label& title();

protected:
    void updateLook() override;
    void onResize() override;
    void drawTree(Renderer& renderer, const Placement& own, const Placement& inherited) const override;

private:
    void zoomTo(float target);

    Picture normal_;
    Picture pressed_;
    Picture disabled_;
    Handle<Label> title_;
    bool zooms_ = false;
    float zoom_ = 1;
    Scheduled zooming_;
};

} // namespace engine
