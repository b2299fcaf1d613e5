#pragma once

#include "bake/core/Sources.h"

#include <memory>

namespace bake {

/// A figure's JSON file laid over all the files that it extends: see docs/figures.md.
struct Description {
    std::shared_ptr<const engine::Json> json;
    /// The SVG files that stand beside those files, the figure's own last.
    std::vector<std::string> drawings;

    /// Throws `SourceError`, naming the file at fault.
    static Description read(const Sources& sources, const std::string& source);

    /// One of the objects that every description has, such as "bones".
    const engine::Json& operator[](const char* key) const;
    /// Design units to a unit of the canvas on which the figure is drawn.
    float unit() const;
};

/// The names in a value that is one name, a list of them, or null.
std::vector<std::string> namesIn(const engine::Json& value);
/// A scale, which is one number or two.
engine::Vec2 scaleIn(const engine::Json& object);

} // namespace bake
