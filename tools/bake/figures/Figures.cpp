/*
 * Plans the work for the figures: three files for each baked figure, and the portraits that its
 * description asks for. `planFigures` makes one `Cast`, shared by the lambdas that need it, and
 * registers the `figure` embedder before any portrait is planned. Portraits are filled-in SVG
 * templates, and a picture that refers to a posed figure reaches `embed`, which leaves the
 * painting to a `Sitter`. Drawing is put off into the recipes.
 */
#include "bake/figures/Figures.h"

#include "bake/figures/Cast.h"
#include "bake/figures/Sitter.h"
#include "bake/schema/Schema.h"
#include "bake/svg/Template.h"

#include <nlohmann/json.hpp>

namespace bake {
namespace {

using engine::Json;

constexpr char kPortraits[] = "figures/portraits.json";

Json readPortraitSets(const Sources& sources) {
    using namespace schema;
    // Without the file there are no sets, and a figure that names one is then refused in
    // `addPortraits`.
    const Json sets = sources.exists(kPortraits) ? sources.readJson(kPortraits) : Json::object();
    // `sheet` and `density` are checked when given, but a recipe may leave them out.
    for (const Json& recipes : sets)
        for (const Json& recipe : recipes)
            checkObject(recipe,
                        {{"name", text},
                         {"sheet", text},
                         {"template", text},
                         {"shot", text},
                         {"width", between(1)},
                         {"height", between(1)},
                         {"density", between(0.5, 4)}},
                        {"name", "template", "shot", "width", "height"});
    return sets;
}

void addPortrait(Plan& plan, const Studio& studio, const std::string& source, const Json& recipe, Json values) {
    // The recipe's own fields win over a palette colour of the same name, and may fill
    // placeholders in the portrait's name too. A placeholder with no value makes `at` throw.
    values.update(recipe);
    const std::string name =
        fillPlaceholders(recipe["name"].get<std::string>(),
                         [&](const std::string& key, const auto*) { return plainText(values.at(key)); });
    // `values` is copied because it differs for each portrait, while `studio` is held by reference
    // and must outlive this lambda.
    Prepare<Image> prepare = [&studio, values] {
        return studio.recipe(fillSvgTemplate(studio.svgTemplate(values["template"]), Json::object(), values));
    };
    if (recipe.contains("sheet"))
        plan.addFrame(source, recipe["sheet"], name, std::move(prepare));
    else
        plan.addPicture(source, name, std::move(prepare));
}

void addPortraits(Plan& plan, const Studio& studio, const Cast& cast, const std::string& name, const Json& sets) {
    const Json& figure = *cast.description(name).json;
    // The templates may use any colour of the figure's palette.
    Json values = figure["palette"];
    values["figure"] = name;
    // Each set is crossed with each id: a set of three recipes and two ids give six portraits. If
    // `portraits` or `ids` is missing, nothing is planned.
    for (const std::string& set : namesIn(figure.value("portraits", Json()))) {
        if (!sets.contains(set))
            throw engine::Error("{} has no set \"{}\"", kPortraits, set);
        for (const std::string& id : namesIn(figure.value("ids", Json()))) {
            values["id"] = id;
            for (const Json& recipe : sets[set])
                addPortrait(plan, studio, cast.sourceOf(name), recipe, values);
        }
    }
}

Recipe<Image> embed(const std::shared_ptr<const Cast>& cast, const Embedding& wanted) {
    const Shot shot = Shot::parse(wanted.reference);
    if (!cast->has(shot.figure))
        throw engine::Error("there is no figure \"{}\"", shot.figure);
    const std::string size = fmt::format("{}x{}", wanted.width, wanted.height);
    // Asking for the figure's key draws nothing. The reference covers the pose, and the size makes
    // 100x80 and 200x160 separate results. Capturing `cast` keeps the figure alive until the
    // picture is made.
    return {Key::of(cast->figure(shot.figure).key(), wanted.reference, size), [cast, shot, wanted] {
                return Sitter(cast->figure(shot.figure), shot).picture(wanted.width, wanted.height);
            }};
}

} // namespace

void planFigures(Plan& plan, Studio& studio) {
    const auto cast = std::make_shared<const Cast>(plan.sources());
    studio.addEmbedder("figure", [cast](const Embedding& wanted) { return embed(cast, wanted); });

    Json sets;
    // A bad portrait file ends the step here, before any figure's files are planned.
    if (!plan.problems().attempt(kPortraits, [&] { sets = readPortraitSets(plan.sources()); }))
        return;
    for (const auto& [name, base] : cast->baked()) {
        const std::string source = cast->sourceOf(name);
        // The names stand in the order in which `Figure::bake` returns the contents.
        plan.addFiles(source, {base + ".skel", base + ".png", base + ".plist"}, [cast, name] {
            return Recipe<Contents>{cast->figure(name).key(), [cast, name] { return cast->figure(name).bake(); }};
        });
        plan.problems().attempt(source, [&] { addPortraits(plan, studio, *cast, name, sets); });
    }
}

} // namespace bake
