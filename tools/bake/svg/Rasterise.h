#pragma once

#include "bake/image/Image.h"

#include <string_view>

namespace bake {

/// Draws a self-contained SVG document at `density` pixels to each unit of its width and height. May be called from
/// any thread. Throws `engine::Error`.
Image rasterise(std::string_view svg, float density);

/// Changes whenever the library that draws does.
std::string_view rasteriserVersion();

} // namespace bake
