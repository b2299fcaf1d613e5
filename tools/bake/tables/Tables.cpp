/*
 * Plans a step for each JSON table that reads it, checks its characters against the label typeface
 * and encodes it.
 */
#include "bake/tables/Tables.h"

#include <nlohmann/json.hpp>

namespace bake {

void planTables(Plan& plan, const std::shared_ptr<const Typeface>& labelTypeface) {
    for (const std::string& source : plan.sources().list("tables", ".json"))
        plan.addFile(source, source, [&plan, labelTypeface, source] {
            const engine::Json table = plan.sources().readJson(source);
            // The dump holds the keys too, so they also need glyphs.
            labelTypeface->requireGlyphs(table.dump());
            return readyMade(engine::encodeDocument(table));
        });
}

} // namespace bake
