/*
 * Collects the ids, references, classes, lettering and typefaces of SVG and CSS, and throws on
 * constructs that would draw wrongly. `scanElement` walks the tree and passes each tag to
 * `scanTag`, which hands its attributes to `scanAttribute`. A `style` attribute goes on to
 * `scanDeclarations`, which is also the way in for the body of a style sheet's rule. Both ways end
 * in `scanProperty`, so a property meets the same checks as an attribute and as CSS.
 */
#include "bake/svg/Usage.h"

#include "engine/system/Error.h"

namespace bake {
namespace {

using engine::Error;

std::string_view unquoted(std::string_view text) {
    constexpr std::string_view kWrapping = " \t\r\n'\"";
    // For text that is empty or all wrapping the search gives npos, and `min` turns that into
    // removing everything. The line below then adds 1 to npos, gets 0 and returns an empty view.
    text.remove_prefix(std::min(text.find_first_not_of(kWrapping), text.size()));
    return text.substr(0, text.find_last_not_of(kWrapping) + 1);
}

// Hands its argument back so that a check fits inside an expression. Given a temporary, as
// `scanTag` does with `content()`, the reference is good only until that full expression ends.
const std::string& refuseUnfilled(const std::string& text) {
    if (text.find("{{") != std::string::npos)
        throw Error("\"{}\" is a template's key, but nothing fills it here", text);
    return text;
}

void scanReference(Usage& usage, std::string_view target) {
    if (!target.starts_with('#'))
        throw Error("\"{}\" is outside the picture and would draw nothing: share pieces through data-use", target);
    usage.references.emplace(target.substr(1));
}

/// In "bold 40px 'Some Face', serif", the families follow the first word that has a unit.
std::string_view familiesInShorthand(std::string_view font) {
    // In `700 40px Face` the weight is all digits and is passed over, while `40px` ends the search
    // and leaves ` Face`. A value without such a word, like `inherit`, is returned whole.
    for (const std::string& word : wordsOf(font))
        if (std::isdigit(std::uint8_t(word.front())) && word.find_first_not_of("0123456789") != std::string::npos)
            return font.substr(font.find(word) + word.size());
    return font;
}

void scanProperty(Usage& usage, std::string_view name, std::string_view value) {
    if (name == "transform-origin")
        throw Error("transform-origin is ignored: use rotate(angle x y), or translate there and back");
    if (name == "dominant-baseline" || name == "alignment-baseline" || name == "textLength")
        throw Error("{} is ignored: place text with dy and letter-spacing", name);
    if (value.find("var(") != std::string::npos)
        throw Error("var() comes out black: use a class or currentColor");
    if (name == "font-family" || name == "font") {
        const std::string_view families = name == "font" ? familiesInShorthand(value) : value;
        // Only the first choice counts: `'Some Face', serif` is cut at the comma and unquoted to
        // `Some Face`.
        usage.typefaces.emplace(unquoted(families.substr(0, families.find(','))));
    }
    constexpr std::string_view kUrl = "url(";
    for (std::size_t at = value.find(kUrl); at != std::string::npos; at = value.find(kUrl)) {
        // Moves past this `url(` so that the next search finds a later one in the same value.
        // `url('#glow')` is recorded as `glow`.
        value.remove_prefix(at + kUrl.size());
        scanReference(usage, unquoted(value.substr(0, value.find(')'))));
    }
}

void scanAttribute(Usage& usage, const Xml& element, const std::string& name, const std::string& value) {
    if (name == "id") {
        usage.ids.insert(value);
    } else if (name == "class") {
        for (std::string& word : wordsOf(value))
            usage.classes.insert(std::move(word));
    } else if (name == "style") {
        usage.scanDeclarations(value);
    } else if (name == "href" || name == "xlink:href") {
        // An image with a scheme is for an embedder to find.
        if (element.name != "image" || value.find(':') == std::string::npos)
            scanReference(usage, value);
    } else if (name != "d") {
        // Path data in `d` names nothing and is passed over; other attributes are checked as the
        // CSS property of that name would be.
        scanProperty(usage, name, value);
    }
}

void scanTag(Usage& usage, const Xml& element) {
    if (element.name == "feDropShadow")
        throw Error("feDropShadow makes its element vanish: use the CSS filter drop-shadow()");
    if (element.name == "textPath" || element.name == "foreignObject" || element.name == "xi:include")
        throw Error("<{}> draws nothing", element.name);
    // `content()` already takes in nested elements such as `<tspan>`. They are visited too, but
    // under their own names, so their text is not added twice.
    if (element.name == "text")
        usage.lettering += refuseUnfilled(element.content());
    for (const auto& [name, value] : element.attributes)
        scanAttribute(usage, element, name, refuseUnfilled(value));
}

} // namespace

void Usage::scanElement(const Xml& root) {
    root.forEach([this](const Xml& element) {
        try {
            scanTag(*this, element);
        } catch (const Error& failure) {
            // The walk itself goes on outside this `try`, so a failure gets the line of its own
            // element, and gets it once.
            throw Error("line {}: {}", element.line, failure.what());
        }
    });
}

void Usage::scanDeclarations(std::string_view css) {
    while (!css.empty()) {
        const std::string_view declaration = css.substr(0, css.find(';'));
        if (const std::size_t colon = declaration.find(':'); colon != std::string::npos)
            scanProperty(*this, unquoted(declaration.substr(0, colon)), declaration.substr(colon + 1));
        // The last declaration may lack its semicolon, and then `size() + 1` would reach past the
        // end. A piece without a colon, such as the blank after a final semicolon, is skipped.
        css.remove_prefix(std::min(declaration.size() + 1, css.size()));
    }
}

void Usage::merge(const Usage& other) {
    // `ids` is a multiset, so an id that both sides define is held twice afterwards and the clash
    // can still be seen.
    ids.insert(other.ids.begin(), other.ids.end());
    references.insert(other.references.begin(), other.references.end());
    classes.insert(other.classes.begin(), other.classes.end());
    lettering += other.lettering;
    typefaces.insert(other.typefaces.begin(), other.typefaces.end());
}

} // namespace bake
