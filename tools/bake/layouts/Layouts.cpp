/*
 * Plans one baked file for each layout that is not itself a style or a part. The task given to the
 * plan flattens its source, checks the result and encodes it.
 */
#include "bake/layouts/Layouts.h"

#include "bake/layouts/LayoutChecker.h"
#include "bake/layouts/LayoutExpander.h"

#include <nlohmann/json.hpp>

namespace bake {
namespace {

std::string bakedPath(const std::string& source) {
    // Must be asked before the general case, since prototypes lie under "layouts" too.
    if (source.starts_with("layouts/prototype/"))
        return "test/csb/" + nameWithin(source, "layouts/prototype") + ".csb";
    return "resources/csb/" + nameWithin(source, "layouts") + ".csb";
}

} // namespace

void planLayouts(Plan& plan, std::shared_ptr<const Typeface> labelTypeface) {
    // The expander and the checker are shared by all the tasks, which hold them by `shared_ptr`
    // because they outlive this function. The plan is only referred to.
    const auto expander = std::make_shared<const LayoutExpander>(plan.sources(), plan.problems());
    const auto checker = std::make_shared<const LayoutChecker>(plan, std::move(labelTypeface));
    for (const std::string& source : plan.sources().list("layouts", ".json")) {
        if (LayoutExpander::isShared(source))
            continue;
        // Checked in every bake, changed or not, since a picture that it names may have gone.
        plan.addFile(source, bakedPath(source), [&plan, expander, checker, source] {
            const engine::Json layout = expander->flatten(plan.sources().readJson(source));
            checker->check(layout);
            return readyMade(engine::encodeDocument(layout));
        });
    }
}

} // namespace bake
