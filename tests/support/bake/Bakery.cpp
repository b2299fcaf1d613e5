/*
 * Sets up a small project in a temporary folder, bakes it with the real steps and reads the
 * results back for tests.
 */
#include "support/bake/Bakery.h"

#include "bake/image/Png.h"
#include "bake/steps/Steps.h"
#include "engine/system/Files.h"

#include <nlohmann/json.hpp>

namespace bake {

Bakery::Bakery(const SourceFiles& sources) {
    // Set here and not as a default, because options is declared before folder_ and so built
    // before it.
    options = {.output = folder_ / "res", .cache = folder_ / "cache", .threads = 2};
    for (const auto& [source, text] : sources)
        write(source, text);
}

void Bakery::write(const std::string& source, std::string_view text) const {
    engine::writeFile(assets() / source, text);
}

void Bakery::remove(const std::string& source) const {
    std::filesystem::remove(assets() / source);
}

Report Bakery::bake() const {
    // Planned from the folder each time, so sources written or removed since the last bake count,
    // while the cache folder stays.
    Plan plan(assets());
    Studio studio(plan.sources());
    planEverything(plan, studio, LABEL_FONT);
    return Oven(plan, options).bake();
}

Image Bakery::picture(const std::string& output) const {
    return decodePng(engine::readFile(options.output / output));
}

engine::Json Bakery::document(const std::string& output) const {
    return engine::parseDocument(engine::readFile(options.output / output));
}

std::string svg(std::string_view body, std::string_view rootAttributes) {
    return fmt::format("<svg width='8' height='8' {}>{}</svg>", rootAttributes, body);
}

} // namespace bake
