#pragma once

#include "bake/image/Image.h"

#include <string>
#include <string_view>

namespace bake {

/// A picture without its empty margins, ready to go into a sheet.
struct Frame {
    Image image;
    /// Where `image` lay in the whole picture, and how big that was.
    int left = 0;
    int top = 0;
    int fullWidth = 0;
    int fullHeight = 0;

    /// A sliced picture keeps its margins, since its borders are measured from its edges.
    static Frame trim(const Image& picture);

    /// The form in which frames are cached.
    std::string encode() const;
    static Frame decode(std::string_view bytes);
};

} // namespace bake
