// Previews of figures, drawn straight from their sources without baking anything.
#pragma once

#include "bake/figures/Cast.h"

namespace bake {

struct RehearsalOptions {
    /// All of them when empty.
    std::vector<std::string> animations;
    std::string skin;
    int frames = 8;
    /// Pixels a unit.
    float scale = 1;
    unsigned threads = 1;
};

/// One figure's animations, a row to each, frame by frame.
Image rehearse(const Cast& cast, const std::string& name, const RehearsalOptions& options);

/// Figures side by side at their true sizes, in colour and then as silhouettes. Each may be posed as in a picture:
/// "xiaoqiao?anim=attack&time=0.3". Without any, it shows all of the cast that have ids.
Image lineUp(const Cast& cast, const std::vector<std::string>& shots, const RehearsalOptions& options);

} // namespace bake
