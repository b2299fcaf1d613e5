/*
 * Finds the figures' sources and builds what is asked for on first use, keeping it under its name.
 * A figure needs its description first, which says what drawings to parse; these are then combined
 * with the shared wardrobe. Parsed libraries are kept by source, so figures that extend the same
 * base share them.
 */
#include "bake/figures/Cast.h"

namespace bake {
namespace {

constexpr char kCastFolder[] = "figures/cast";
constexpr char kEffectsFolder[] = "figures/effects";

} // namespace

Cast::Cast(Sources sources) : sources_(std::move(sources)) {
    for (const char* style : {"art/style/palette.css", "art/style/filters.svg"})
        if (sources_.exists(style))
            wardrobe_.emplace_back(style);
    std::ranges::copy(sources_.list("figures/wardrobe", ".svg"), std::back_inserter(wardrobe_));
}

std::map<std::string, std::string> Cast::baked() const {
    std::map<std::string, std::string> bases;
    for (const std::string& source : sources_.list(kCastFolder, ".json")) {
        const std::string name = nameWithin(source, kCastFolder);
        bases[name] = "resources/armatures/phone/soldier/" + name;
    }
    // An effect keeps its folder in its name, as in "effects/slash", so that `sourceOf` finds it
    // under `figures`; its skeleton's path drops the folder.
    for (const std::string& source : sources_.list(kEffectsFolder, ".json"))
        bases[nameWithin(source, "figures")] = "resources/armatures/phone/effect/" + nameWithin(source, kEffectsFolder);
    return bases;
}

// A member of the cast wins over a file of the same name elsewhere. If neither exists, the second
// path is still returned, and `has` then finds nothing there.
std::string Cast::sourceOf(const std::string& name) const {
    const std::string member = fmt::format("{}/{}.json", kCastFolder, name);
    return sources_.exists(member) ? member : fmt::format("figures/{}.json", name);
}

const Description& Cast::description(const std::string& name) const {
    return descriptions_.get(name, [this, name] { return Description::read(sources_, sourceOf(name)); });
}

const Figure& Cast::figure(const std::string& name) const {
    return *figures_.get(name, [this, name] {
        // Fetched outside `blaming`, since `Description::read` already blames the source for its
        // own errors.
        const Description& written = description(name);
        return blaming(sourceOf(name), [&] {
            return std::make_unique<Figure>(written, Wardrobe{libraries(wardrobe_), libraries(written.drawings)});
        });
    });
}

std::vector<const Library*> Cast::libraries(const std::vector<std::string>& sources) const {
    std::vector<const Library*> list;
    list.reserve(sources.size());
    for (const std::string& source : sources)
        list.push_back(&libraries_.get(source, [this, source] {
            return blaming(source, [&] { return Library::parse(source, sources_.read(source)); });
        }));
    return list;
}

} // namespace bake
