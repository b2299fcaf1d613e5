#include "bake/svg/Studio.h"

#include "CodeDigest.h"
#include "bake/core/Problems.h"
#include "bake/image/Png.h"
#include "bake/svg/Rasterise.h"

#include <glib.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace bake {
namespace {

using engine::Error;

constexpr float kUsualDensity = 2;
// First in the list of libraries, so the rules and ids of the others win over these.
constexpr std::array kAlwaysUsed{"art/style/palette.css", "art/style/filters.svg"};
/// The families whose packages the build installs; any other would differ from machine to machine.
constexpr std::array<std::string_view, 2> kFamilies{"Noto Serif CJK SC", "LXGW WenKai"};

std::string librarySource(const std::string& name) {
    return "art/library/" + name + ".svg";
}

// The whole text must be a finite number, zero or more, so `12px`, `-1`, `inf` and an empty text
// are refused.
float parseNumber(std::string_view text, std::string_view what) {
    float number = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (failure != std::errc{} || end != text.data() + text.size() || !std::isfinite(number) || number < 0)
        throw Error("{} must be a plain number, not \"{}\"", what, text);
    return number;
}

float numberOf(const Xml& element, const std::string& key) {
    return parseNumber(element.attribute(key), fmt::format("the {} of <{}>", key, element.name));
}

std::optional<Slice> sliceOf(const Xml& picture, float width, float height) {
    if (!picture.attributes.contains("data-slice"))
        return std::nullopt;
    const std::vector<std::string> words = wordsOf(picture.attribute("data-slice"));
    Slice slice;
    if (words.size() != slice.size())
        throw Error("data-slice is four numbers: left, top, right and bottom");
    for (std::size_t i = 0; i < slice.size(); ++i)
        slice[i] = parseNumber(words[i], "each border in data-slice");
    // Borders are in the picture's units. At a width of 40, borders of 20 and 20 are refused,
    // while 19 and 20 leave one unit to stretch.
    if (const auto [left, top, right, bottom] = slice; left + right >= width || top + bottom >= height)
        throw Error("data-slice leaves no middle to stretch");
    return slice;
}

std::string dataUri(const Image& image) {
    const std::string png = encodePng(image, Packing::Quick);
    const std::unique_ptr<gchar, decltype(&g_free)> text(
        g_base64_encode(reinterpret_cast<const guchar*>(png.data()), png.size()), g_free);
    return std::string("data:image/png;base64,") + text.get();
}

} // namespace

// A second embedder for a scheme replaces the first. The scheme is given without its colon.
void Studio::addEmbedder(const std::string& scheme, Embedder embedder) {
    embedders_[scheme] = std::move(embedder);
}

Recipe<Image> Studio::recipe(Xml picture) const {
    if (picture.name != "svg")
        throw Error("the root element must be <svg>");
    const float density =
        picture.attributes.contains("data-density") ? numberOf(picture, "data-density") : kUsualDensity;
    // Width and height are parsed even when there is no slice, so a size such as `100%` fails
    // here.
    const std::optional<Slice> slice = sliceOf(picture, numberOf(picture, "width"), numberOf(picture, "height"));

    // Until it is drawn, an embedded image is stood for by its key, which thereby goes into the picture's.
    std::vector<std::pair<std::string, Recipe<Image>>> embedded;
    picture.editEach([&](Xml& element) {
        // Matches both `href` and `xlink:href`. A value without a colon names no scheme and is
        // left alone.
        for (auto& [name, value] : element.attributes)
            if (element.name == "image" && name.ends_with("href") && value.find(':') != std::string::npos) {
                // Must run before `value` is overwritten, as it reads the scheme and the rest from
                // it.
                Recipe<Image> image = embed(element, value, density);
                value = "embedded:" + image.key.hex();
                embedded.emplace_back(value, std::move(image));
            }
    });

    // Has to come before `picture` is moved away, since it reads `data-use` from the root.
    const std::vector<const Library*> libraries = librariesOf(picture);
    Assembly assembly = Assembly::of(std::move(picture), libraries);
    // Density and slice come from attributes of the root, so a change to either alters the SVG
    // text and thereby the key.
    const Key key = Key::of(kCodeDigest, rasteriserVersion(), assembly.svg);
    return {key, [this, assembly = std::move(assembly), embedded = std::move(embedded), density, slice] {
                checkLettering(assembly.usage);
                std::string svg = assembly.svg;
                for (const auto& [standIn, image] : embedded)
                    svg.replace(svg.find(standIn), standIn.size(), dataUri(image.make()));
                Image image = rasterise(svg, density);
                image.slice = slice;
                return image;
            }};
}

const std::string& Studio::svgTemplate(const std::string& name) const {
    return templates_.get(name, [this, name] { return sources_.read("art/templates/" + name + ".svg"); });
}

// The family is checked first, so one outside the list fails even on a machine that has it
// installed.
const Typeface& Studio::typeface(const std::string& family) const {
    if (std::ranges::find(kFamilies, family) == kFamilies.end())
        throw Error("text is baked in \"{}\" or \"{}\", not \"{}\"", kFamilies[0], kFamilies[1], family);
    return *typefaces_.get(family, [family] { return Typeface::installed(family); });
}

std::vector<const Library*> Studio::librariesOf(const Xml& picture) const {
    std::vector<const Library*> list;
    std::set<std::string> seen;
    // Either of these may be absent, in which case it is passed over.
    for (const std::string source : kAlwaysUsed)
        if (sources_.exists(source))
            addLibrary(source, list, seen);
    for (const std::string& name : wordsOf(picture.attribute("data-use")))
        addLibrary(librarySource(name), list, seen);
    return list;
}

// Puts what a library uses before the library itself, so it can override them: if `a` and `b` both
// use `c`, the list is `c`, `a`, `b`.
void Studio::addLibrary(const std::string& source, std::vector<const Library*>& list,
                        std::set<std::string>& seen) const {
    // Marked before its own uses are followed, which ends the recursion when libraries use each
    // other in a circle.
    if (!seen.insert(source).second)
        return;
    const Library& library = libraries_.get(source, [this, source] {
        const std::string text = sources_.read(source);
        return blaming(source, [&] { return Library::parse(source, text); });
    });
    for (const std::string& name : library.uses)
        blaming(source, [&] { addLibrary(librarySource(name), list, seen); });
    list.push_back(&library);
}

// Splits at the first colon, so the rest may contain more of them. The size is passed in pixels: a
// width of 100 at density 2 asks for 200.
Recipe<Image> Studio::embed(const Xml& element, const std::string& href, float density) const {
    const std::size_t colon = href.find(':');
    const auto embedder = embedders_.find(href.substr(0, colon));
    if (embedder == embedders_.end())
        throw Error("line {}: nothing can draw an image of the kind \"{}:\"", element.line, href.substr(0, colon));
    return embedder->second({href.substr(colon + 1), int(std::lround(numberOf(element, "width") * density)),
                             int(std::lround(numberOf(element, "height") * density))});
}

// Working out which text is in which family would take the whole cascade, so each family must have it all.
void Studio::checkLettering(const Usage& usage) const {
    // Lettering of nothing but white space needs no font.
    if (wordsOf(usage.lettering).empty())
        return;
    if (usage.typefaces.empty())
        throw Error("its text has no font-family");
    for (const std::string& family : usage.typefaces)
        typeface(family).requireGlyphs(usage.lettering);
}

} // namespace bake
