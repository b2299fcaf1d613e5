/*
 * Draws an SVG text into an image with librsvg and Cairo. The text is loaded through a memory
 * stream, measured, drawn on a surface of whole pixels and then converted from premultiplied to
 * straight colour. The C objects are held by owners that release them on return or on a throw, and
 * each call works on its own.
 */
#include "bake/svg/Rasterise.h"

#include "engine/system/Error.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <memory>

// Fontconfig and Pango keep their tables until the process ends.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the leak checker looks for these names
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libpango\nleak:libglib\n";
}

// NOLINTNEXTLINE(bugprone-reserved-identifier): as above
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

namespace bake {
namespace {

/// Well beyond what can be baked, for previews, but small enough that a slip of the finger does not fill the memory.
constexpr int kMaxDrawnSide = 4 * kMaxSide;

// The owner does not call `free` for a null object, so a failed call's result can be wrapped
// before it is tested.
template <class Object, class Free>
std::unique_ptr<Object, Free> owned(Object* object, Free free) {
    return {object, free};
}

// Takes over `error`, which may be null. The message is formatted into the exception before the
// owner frees it.
[[noreturn]] void fail(GError* error) {
    const auto owner = owned(error, g_error_free);
    throw engine::Error("librsvg: {}", error ? g_strchomp(error->message) : "cannot draw it");
}

/// From Cairo's premultiplied 0xAARRGGBB.
engine::Color straight(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    // Zero would divide by zero below, and at 255 the premultiplied and straight values are the
    // same.
    if (alpha == 0 || alpha == 255)
        return alpha ? engine::Color::hex(pixel) : engine::kClear;
    const auto channel = [=](int shift) {
        // Half of alpha is added to round to the nearest: 64 at alpha 128 gives (16320 + 64) / 128
        // = 128. The cap keeps a channel greater than its alpha from wrapping round in a byte.
        return std::uint8_t(std::min(((pixel >> shift & 255) * 255 + alpha / 2) / alpha, 255u));
    };
    return {channel(16), channel(8), channel(0), std::uint8_t(alpha)};
}

} // namespace

Image rasterise(std::string_view svg, float density) {
    GError* error = nullptr;
    // The stream borrows the bytes without copying them, so `svg` must stay valid while the handle
    // loads.
    const auto stream =
        owned(g_memory_input_stream_new_from_data(svg.data(), gssize(svg.size()), nullptr), g_object_unref);
    // The flag lifts the XML parser's size limits, which a large image embedded as base64 can
    // exceed.
    const auto handle =
        owned(rsvg_handle_new_from_stream_sync(stream.get(), nullptr, RSVG_HANDLE_FLAG_UNLIMITED, nullptr, &error),
              g_object_unref);
    if (!handle)
        fail(error);

    // Starts at zero, so a document without a size in pixels is refused by the check below.
    RsvgRectangle page{};
    rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &page.width, &page.height);
    const double width = std::round(page.width * density);
    const double height = std::round(page.height * density);
    if (!(std::min(width, height) >= 1 && std::max(width, height) <= kMaxDrawnSide))
        throw engine::Error("a picture cannot be {} x {} pixels", width, height);

    const auto surface =
        owned(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(width), int(height)), cairo_surface_destroy);
    const auto canvas = owned(cairo_create(surface.get()), cairo_destroy);
    // Scales by the rounded size, not by `density`: 10.3 units at density 2 make 21 pixels, so the
    // scale is about 2.04 and the drawing reaches the edge.
    cairo_scale(canvas.get(), width / page.width, height / page.height);
    if (!rsvg_handle_render_document(handle.get(), canvas.get(), &page, &error))
        fail(error);
    // Cairo may hold back drawing until this call, so it must come before the pixels are read.
    cairo_surface_flush(surface.get());

    // Rows of four-byte pixels have no padding.
    Image image = Image::filled(int(width), int(height));
    image.density = density;
    const auto* drawn = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface.get()));
    std::transform(drawn, drawn + image.pixels.size(), image.pixels.data(), straight);
    return image;
}

std::string_view rasteriserVersion() {
    return LIBRSVG_VERSION;
}

} // namespace bake
