/*
 * Plans the font files: the label font is copied as it is, and each bitmap font description
 * becomes a `.fnt` and a `.png` of the same name. The work sits in functions handed to the plan,
 * which return a key with a recipe. `charactersOfBitmapFont` goes back from an output to its
 * description, so the bitmap fonts have to be planned first.
 */
#include "bake/fonts/Fonts.h"

#include "CodeDigest.h"
#include "bake/fonts/BitmapFont.h"
#include "engine/system/Files.h"
#include "engine/system/Utf8.h"

#include <nlohmann/json.hpp>

namespace bake {
namespace {

constexpr char kOutputFolder[] = "resources/fonts";

} // namespace

void planLabelFont(Plan& plan, const std::filesystem::path& file) {
    plan.addFile(file, fmt::format("{}/label.ttf", kOutputFolder), [file] {
        // It is many megabytes, and only changes with its package.
        const std::string stamp =
            fmt::format("{} {} {}", file.string(), file_size(file), last_write_time(file).time_since_epoch().count());
        return Recipe<std::string>{Key::of(stamp), [file] { return engine::readFile(file); }};
    });
}

void planBitmapFonts(Plan& plan, const Studio& studio) {
    for (const std::string& source : plan.sources().list("fonts", ".json")) {
        const std::string name = fmt::format("{}/{}", kOutputFolder, nameWithin(source, "fonts"));
        // `source` is copied, so that it lasts beyond the loop; the plan and the studio are held
        // by reference and must outlive the step.
        plan.addFiles(source, {name + ".fnt", name + ".png"}, [&plan, &studio, source] {
            const BitmapFont font(plan.sources().readJson(source), studio);
            // `bake` returns the document and then the picture, in the order of the names above.
            return Recipe<Contents>{Key::of(kCodeDigest, font.key()), [font] { return font.bake(); }};
        });
    }
}

std::u32string charactersOfBitmapFont(const Plan& plan, const std::string& output) {
    if (!output.ends_with(".fnt") || !plan.hasFile(output))
        throw engine::Error("there is no bitmap font \"{}\"", output);
    // resources/fonts/score.fnt leads back to fonts/score.json.
    const std::string source = "fonts/" + nameWithin(output, kOutputFolder) + ".json";
    return engine::utf8::decode(plan.sources().readJson(source).value("characters", ""));
}

} // namespace bake
