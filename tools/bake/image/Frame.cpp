#include "bake/image/Frame.h"

#include "bake/image/Png.h"

#include <algorithm>
#include <cstring>

namespace bake {
namespace {

/// What an encoded frame holds before its PNG. It never leaves the machine that wrote it.
struct Header {
    int left, top, fullWidth, fullHeight, sliced;
    Slice slice;
};

} // namespace

Frame Frame::trim(const Image& picture) {
    const Box ink = picture.inkBounds();
    if (picture.slice || ink.empty())
        return {picture, 0, 0, picture.width, picture.height};

    // One clear pixel stays on each side, so that the edge is still smooth when the frame is turned or scaled.
    const int left = std::max(ink.x - 1, 0);
    const int top = std::max(ink.y - 1, 0);
    const int right = std::min(ink.x + ink.width + 1, picture.width);
    const int bottom = std::min(ink.y + ink.height + 1, picture.height);
    return {picture.cropped({left, top, right - left, bottom - top}), left, top, picture.width, picture.height};
}

std::string Frame::encode() const {
    const Header header{left, top, fullWidth, fullHeight, image.slice.has_value(), image.slice.value_or(Slice{})};
    return std::string(reinterpret_cast<const char*>(&header), sizeof header) + encodePng(image, Packing::Quick);
}

Frame Frame::decode(std::string_view bytes) {
    Image image = decodePng(bytes.substr(sizeof(Header)));
    Header header;
    std::memcpy(&header, bytes.data(), sizeof header);
    if (header.sliced)
        image.slice = header.slice;
    return {std::move(image), header.left, header.top, header.fullWidth, header.fullHeight};
}

} // namespace bake
