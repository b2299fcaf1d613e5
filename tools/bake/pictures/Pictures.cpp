/*
 * Goes through the sources under `art` and adds a job to the plan for each picture or frame of a
 * sheet they yield. An SVG gives one job, and a JSON table one for each row under `pictures`. A
 * table is read at once, since its rows decide which pictures exist, while the SVG text comes from
 * a function handed over with the job. Those functions hold references to the studio and the
 * plan's sources, so both must outlive them.
 */
#include "bake/pictures/Pictures.h"

#include "CodeDigest.h"
#include "bake/svg/Template.h"

#include <nlohmann/json.hpp>

namespace bake {
namespace {

using engine::Json;

// The studio reads these for the sake of other pictures, so they yield none of their own.
constexpr std::array kSharedFolders{"art/style/", "art/library/", "art/templates/"};
constexpr std::string_view kSheetFolder = ".sheet/";

/// `path` is where the picture's SVG stands, or would stand, under `art/`, without its extension.
void add(Plan& plan, const Studio& studio, const std::string& source, const std::string& path,
         std::function<std::string()> readSvg) {
    Prepare<Image> prepare = [&studio, readSvg = std::move(readSvg)] {
        Recipe<Image> recipe = studio.recipe(readSvg());
        recipe.key.add(kCodeDigest);
        return recipe;
    };
    // `ui.sheet/icons/coin` becomes the frame `coin.png` of the sheet `ui`: folders between the
    // sheet and the file are dropped.
    if (const std::size_t sheetEnd = path.find(kSheetFolder); sheetEnd != std::string::npos)
        plan.addFrame(source, path.substr(0, sheetEnd), path.substr(path.rfind('/') + 1) + ".png", std::move(prepare));
    else
        plan.addPicture(source, path + ".png", std::move(prepare));
}

void addRows(Plan& plan, const Studio& studio, const std::string& source) {
    const Json table = plan.sources().readJson(source);
    // A misspelt key such as `default` fails here instead of being quietly ignored.
    for (const auto& [key, value] : table.items())
        if (key != "template" && key != "defaults" && key != "pictures")
            throw engine::Error("unknown key \"{}\"", key);
    const std::string name = table.at("template");
    const Json defaults = table.value("defaults", Json::object());
    const std::string path = nameWithin(source, "art");
    // `icons/coins` gives `icons/`. Without a slash `rfind` gives npos, which wraps to 0 when 1 is
    // added, so the folder is empty.
    const std::string folder = path.substr(0, path.rfind('/') + 1);

    // The row is copied into the function because `table` is gone once this returns.
    for (const auto& [picture, row] : table.at("pictures").get_ref<const Json::object_t&>())
        add(plan, studio, fmt::format("{} ({})", source, picture), folder + picture,
            [&studio, name, defaults, row = row] { return fillSvgTemplate(studio.svgTemplate(name), row, defaults); });
}

} // namespace

void planPictures(Plan& plan, const Studio& studio) {
    for (const std::string& source : plan.sources().list("art")) {
        if (std::ranges::any_of(kSharedFolders, [&](const char* folder) { return source.starts_with(folder); }))
            continue;
        if (source.ends_with(".svg"))
            add(plan, studio, source, nameWithin(source, "art"),
                [&sources = plan.sources(), source] { return sources.read(source); });
        else if (source.ends_with(".json"))
            plan.problems().attempt(source, [&] { addRows(plan, studio, source); });
    }
}

} // namespace bake
