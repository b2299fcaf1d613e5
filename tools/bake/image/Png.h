// Images as PNG files.
#pragma once

#include "bake/image/Image.h"

#include <string>
#include <string_view>

namespace bake {

/// How hard to squeeze: `Quick` is for files that only the baker reads.
enum class Packing { Quick, Small };

/// The density goes into the file too; the slice does not.
std::string encodePng(const Image& image, Packing packing = Packing::Small);
/// Throws `engine::Error`.
Image decodePng(std::string_view bytes);

} // namespace bake
