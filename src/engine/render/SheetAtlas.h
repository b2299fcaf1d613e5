#pragma once

#include "engine/render/SpriteSheet.h"

#include <vector>

namespace engine {

/// While one lives, the sheets that skeletons load are gathered on a few large pages, so that figures of different
/// kinds that overlap on the screen still draw in one batch. Each sheet keeps its pixels exactly, ringed with copies of
/// its edge, so it is sampled as it would be alone. A page grows only as tall as its sheets need until it goes to the
/// graphics card, and keeps its size after. Pages are let go with the last frame on them.
class SheetAtlas {
public:
    SheetAtlas();
    ~SheetAtlas();
    SheetAtlas(const SheetAtlas&) = delete;
    SheetAtlas& operator=(const SheetAtlas&) = delete;

    /// The atlas that sheets are gathered on now: the oldest living one, if any.
    static SheetAtlas* gathering();

    /// The frames of the frame list `path`, on a page. A sheet too large for a page is read as it is.
    SpriteSheet read(std::string_view path);
    /// Has the pages sent to the graphics card ahead of their first drawing (`TextureCache::sendAhead`).
    void sendAhead() const;

private:
    struct Page {
        std::shared_ptr<Texture> texture;
        Vec2 cursor;
        float shelfHeight = 0;
    };

    /// Where a picture of `size` pixels goes on a page of its density, with its ring; nothing if it is too large.
    std::optional<std::pair<Page*, Vec2>> allocate(Size size, float density);

    std::vector<Page> pages_;
};

} // namespace engine
