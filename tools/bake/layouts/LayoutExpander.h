#pragma once

#include "bake/core/Problems.h"
#include "bake/core/Sources.h"

#include <map>
#include <memory>

namespace bake {

/// Turns a layout as it is written, with styles and includes, into the flat form that the engine reads.
class LayoutExpander {
public:
    /// Reads all styles and parts; what is wrong with their files goes to `problems`.
    LayoutExpander(const Sources& sources, Problems& problems);

    /// Whether `source` holds styles or a part, and so is not baked itself.
    static bool isShared(const std::string& source);

    /// Throws `engine::Error`.
    engine::Json flatten(const engine::Json& layout) const;

private:
    using Shelf = std::map<std::string, std::shared_ptr<const engine::Json>>;
    /// The styles and parts being expanded, outermost first.
    using Trail = std::vector<std::string>;

    engine::Json expand(engine::Json node, const Trail& trail) const;
    engine::Json expandStyle(const std::string& name, const Trail& trail) const;
    engine::Json expandPart(const std::string& name, const engine::Json& arguments, const Trail& trail) const;

    Shelf styles_;
    Shelf parts_;
};

} // namespace bake
