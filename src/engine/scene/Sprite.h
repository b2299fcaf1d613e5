#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture, anchored at its centre. It has the picture's size unless it is given one; then the picture stretches
/// to fill it, by nine slices if it has them.
class Sprite : public Node {
public:
    Sprite() { setAnchor(kAnchorCentre); }
    /// `picture` is a frame's name or a file's path.
    explicit Sprite(std::string_view picture) : Sprite() { setPicture(picture); }
    explicit Sprite(Picture picture) : Sprite() { setPicture(std::move(picture)); }

    const Picture& picture() const { return picture_; }
    /// An empty name shows nothing.
    void setPicture(std::string_view picture) { setPicture(findPicture(picture)); }
    void setPicture(Picture picture);

    bool isGrey() const { return grey_; }
    void setGrey(bool grey) { grey_ = grey; }
    void setAdditive(bool additive) { additive_ = additive; }
    /// Mirrors the picture, but not the children.
    bool isFlippedX() const { return flippedX_; }
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    /// Repeats the picture instead of stretching it.
    void setTiled(bool tiled) { tiled_ = tiled; }

    Content content() const override { return {.picture = picture_ ? picture_->name : ""}; }

protected:
    /// Null for an empty name.
    static Picture findPicture(std::string_view name);

    Paint paint(const Placement& placement) const { return {placement.tint, additive_, grey_}; }
    void draw(Renderer& renderer, const Placement& placement) const override;

private:
    Picture picture_;
    bool grey_ = false;
    bool additive_ = false;
    bool flippedX_ = false;
    bool flippedY_ = false;
    bool tiled_ = false;
};

} // namespace engine
