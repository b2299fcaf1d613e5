#pragma once

#include "bake/schema/Schema.h"
#include "bake/svg/Typeface.h"

namespace bake {

/// Refuses a flat layout that the engine could not show as it is meant: see "Layouts" in docs/formats.md.
class LayoutChecker {
public:
    LayoutChecker(const Plan& plan, std::shared_ptr<const Typeface> labelTypeface);

    /// Throws `engine::Error`, with the path of the node at fault.
    void check(engine::Json layout) const;

private:
    void checkTree(const engine::Json& node, const std::string& path) const;
    void checkNode(const engine::Json& node) const;
    void checkTracks(const engine::Json& tracks, const engine::Json& node) const;

    const Plan& plan_;
    std::map<std::string, schema::Keys> keysOfType_;
    schema::Keys tracks_;
};

} // namespace bake
