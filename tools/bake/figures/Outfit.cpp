/*
 * Decides which SVG pieces fill a slot in one skin and assembles them into a `Drawing`. The
 * constructor lays the skin's `wear` and `palette` over the figure's, turns the palette into a
 * library of styles, and collects the class names that the libraries style. `drawing` then asks
 * `layers` for the piece ids, stacks them under the slot's transform, and refuses a class outside
 * that collection. The outfit keeps only a reference to the description and pointers to the
 * wardrobe's libraries, so these have to outlive it.
 */
#include "bake/figures/Outfit.h"

#include "bake/svg/Assembly.h"

#include <nlohmann/json.hpp>

namespace bake {
namespace {

using engine::Color;
using engine::Error;
using engine::Json;

// An outline is thin, but what has none is often a glow.
constexpr float kInkedReach = 10;
constexpr float kUninkedReach = 40;

// Alpha is dropped: (255, 128, 0) gives `#ff8000` at any opacity.
std::string css(Color color) {
    return fmt::format("#{:02x}{:02x}{:02x}", color.r, color.g, color.b);
}

/// Each colour in three tones, as a fill, a line and a gradient's stop, and as a sheen that runs through all three.
Library paletteLibrary(const Json& palette) {
    std::string rules;
    std::string gradients;
    for (const auto& [name, value] : palette.items()) {
        const auto color = value.get<Color>();
        const Color light = mix(color, Color::hex(0xfffbe8), 0.45f);
        const Color dark = mix(color, Color::hex(0x3a1030), 0.38f);
        // A colour named `red` yields `.red`, `.red-light` and `.red-dark`, each with a `.line-`
        // and a `.stop-` form.
        for (const auto& [suffix, tone] : {std::pair{"", color}, {"-light", light}, {"-dark", dark}})
            rules += fmt::format(".{0}{1}{{fill:{2}}} .line-{0}{1}{{stroke:{2}}} .stop-{0}{1}{{stop-color:{2}}}\n",
                                 name, suffix, css(tone));
        rules += fmt::format(".{0}-sheen{{fill:url(#sheen-of-{0})}}\n", name);
        // The last stop is a further mix of the colour with its dark tone, not the `-dark` tone
        // itself.
        gradients += fmt::format(R"(<linearGradient id="sheen-of-{}" x1=".7" x2=".3" y2="1"><stop stop-color="{}"/>)"
                                 R"(<stop offset=".5" stop-color="{}"/><stop offset="1" stop-color="{}"/>)"
                                 "</linearGradient>",
                                 name, css(light), css(color), css(mix(color, dark, 0.45f)));
    }
    return Library::parse("palette", fmt::format("<svg><style>{}</style>{}</svg>", rules, gradients));
}

bool holds(const std::vector<const Library*>& libraries, const std::string& id) {
    return std::ranges::any_of(libraries, [&](const Library* library) { return library->pieceOfId.contains(id); });
}

Json overlaid(Json base, const Json& skin, const char* key) {
    // A patch replaces single entries and drops those that the skin sets to null: `hair` and
    // `boot` patched with a null `boot` leave `hair` alone.
    base.merge_patch(skin.value(key, Json::object()));
    return base;
}

} // namespace

Outfit::Outfit(const Description& figure, const Json& skin, Wardrobe wardrobe)
    : figure_(figure),
      wear_(std::make_unique<Json>(overlaid(figure["wear"], skin, "wear"))),
      palette_(paletteLibrary(overlaid(figure["palette"], skin, "palette"))),
      own_(std::move(wardrobe.own)),
      all_(std::move(wardrobe.shared)) {
    // This ties `all_` to the address of this very object. The `unique_ptr` member rules out
    // copies, and the declared destructor an implicit move.
    all_.push_back(&palette_);
    all_.insert(all_.end(), own_.begin(), own_.end());
    for (const Library* library : all_)
        for (const StyleRule& rule : library->rules)
            for (const auto& selector : rule.selectors)
                classes_.insert(selector.begin(), selector.end());

    // `wear` may name a slot or the kind of piece that it takes, so both count as places.
    std::set<std::string> places;
    for (const auto& [slot, unused] : figure["slots"].items())
        places.insert({slot, kindOf(slot)});
    for (const auto& [place, unused] : wear_->items())
        if (!places.contains(place))
            throw Error("wear: there is no slot \"{}\"", place);
}

// Defined here because deleting `wear_` needs the complete `Json` type.
Outfit::~Outfit() = default;

// A piece with the id `eyes-round.blink` makes `blink` known to the whole outfit, whichever slot
// asks.
bool Outfit::knows(const std::string& variant) const {
    return variant == kPlainVariant || std::ranges::any_of(all_, [&](const Library* library) {
               return std::ranges::any_of(library->pieceOfId,
                                          [&](const auto& piece) { return piece.first.ends_with("." + variant); });
           });
}

std::unique_ptr<Drawing> Outfit::drawing(const std::string& slotName, const std::string& variant) const {
    std::string uses;
    // SVG paints in document order, so later layers cover earlier ones.
    for (const std::string& id : layers(slotName, variant))
        uses += fmt::format(R"(<use href="#{}"/>)", Xml::escape(id));
    if (uses.empty())
        return nullptr;

    const Json& slot = figure_["slots"].at(slotName);
    const bool inked = slot.value("ink", true);
    const auto at = slot.value("at", engine::Vec2{});
    const engine::Vec2 scale = scaleIn(slot);
    // SVG applies the transforms from right to left: with scale 2, rotation 90 and `at` (10, 0),
    // the point (1, 0) goes to (2, 0), then (0, 2), then (10, 2).
    const Assembly assembly =
        Assembly::of(Xml::parse(fmt::format(
                         R"svg(<g><g class="piece{}"><g transform="translate({} {}) rotate({}) scale({} {})">)svg"
                         "{}</g></g></g>",
                         inked ? " inked" : "", at.x, at.y, slot.value("rotation", 0.0f), scale.x, scale.y, uses)),
                     all_);
    // SVG ignores a class that has no rule, so a misspelt colour would otherwise go unnoticed.
    for (const std::string& name : assembly.usage.classes)
        if (!classes_.contains(name))
            throw Error("\"{}\" is neither a colour of the palette nor a style", name);
    return std::make_unique<Drawing>(assembly.svg, figure_.unit(), inked ? kInkedReach : kUninkedReach);
}

std::vector<std::string> Outfit::layers(const std::string& slot, const std::string& variant) const {
    const std::string kind = kindOf(slot);
    const std::string suffix = "." + variant;
    const std::string prefix = kind + "-";
    std::vector<std::string> pieces;
    // An entry for the slot itself beats one for its kind. If `armLeft` and `armRight` both take
    // the piece `arm`, wearing `sleeve` on `arm` gives both `arm-sleeve`, and `bare` on `armLeft`
    // changes that one to `arm-bare`.
    for (const std::string& name : namesIn(wear_->value(wear_->contains(slot) ? slot : kind, Json()))) {
        // This empties the whole slot, including what the figure's own files would add below.
        if (name == "nothing")
            return {};
        pieces.push_back(prefix + name);
        if (!holds(all_, pieces.back()))
            throw Error("there is no piece \"{}\"", pieces.back());
    }
    // What the figure's own files draw under the slot's name goes on top without being asked for.
    for (const std::string& name : {slot, kind})
        if (holds(own_, name) || holds(own_, name + suffix)) {
            pieces.push_back(name);
            break;
        }

    const std::string any = prefix + "any" + suffix;
    // For `blink`, `eyes-round` becomes `eyes-round.blink` if there is one. Failing that, the
    // first piece alone may become `eyes-any.blink`; otherwise the plain piece stays. Keeping the
    // shared fallback to the first piece stops it from being stacked more than once.
    for (std::string& piece : pieces)
        if (holds(all_, piece + suffix))
            piece += suffix;
        else if (&piece == &pieces.front() && holds(all_, any))
            piece = any;
    std::erase_if(pieces, [this](const std::string& piece) { return !holds(all_, piece); });
    return pieces;
}

std::string Outfit::kindOf(const std::string& slot) const {
    return figure_["slots"].at(slot).value("piece", slot);
}

} // namespace bake
