#pragma once

#include <string>

namespace tarnvale {

enum class kResType {
    KRESTYPE_TPS = 2, ///< A sprite sheet.
    KRESTYPE_PNG = 3, ///< A single picture.
};

/// Something that is loaded behind the loading screen.
struct PreloadRow {
    kResType resType;
    std::string name; ///< The path without its extension.
};

} // namespace tarnvale
