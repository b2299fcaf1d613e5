/*
 * Fills the placeholders of an SVG template with JSON values. `fillSvgTemplate` strips the XML
 * comments, then gives `fillPlaceholders` a filler that looks each key up, escapes its value and
 * notes that it was asked for. Only when the whole text is filled can it tell which keys of the
 * row went unused.
 */
#include "bake/svg/Template.h"

#include "bake/svg/Xml.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>

namespace bake {
namespace {

using engine::Error;

/// Comments may mention placeholders. Their line breaks stay, so that errors still name the right line.
std::string withoutComments(std::string svg) {
    for (std::size_t start = svg.find("<!--"); start != std::string::npos; start = svg.find("<!--", start)) {
        const std::size_t end = svg.find("-->", start);
        if (end == std::string::npos)
            break;
        // Only the line breaks come back: a comment spread over three lines leaves two of them.
        svg.replace(start, end + 3 - start, std::count(&svg[start], &svg[end], '\n'), '\n');
    }
    return svg;
}

} // namespace

std::string fillPlaceholders(std::string_view text, const Filler& fill) {
    std::string out;
    for (std::size_t open = text.find("{{"); open != std::string::npos; open = text.find("{{")) {
        const std::size_t close = text.find("}}", open);
        if (close == std::string::npos)
            throw Error("a {{{{ is never closed");
        const std::string inside(text.substr(open + 2, close - open - 2));
        const std::size_t bar = inside.find('|');
        // `size|12` gives the key `size` and the fallback `12`. Without a bar, `bar + 1` wraps to
        // 0 and this holds the whole key, which is why the filler gets null instead.
        const std::string fallback = inside.substr(bar + 1);
        out.append(text.substr(0, open))
            .append(fill(inside.substr(0, bar), bar == std::string::npos ? nullptr : &fallback));
        // The search goes on behind the placeholder, so a `{{` inside a filled-in value is not
        // expanded.
        text.remove_prefix(close + 2);
    }
    return out.append(text);
}

std::string plainText(const engine::Json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

std::string fillSvgTemplate(std::string_view svg, const engine::Json& row, const engine::Json& defaults) {
    if (!row.is_object())
        throw Error("a row is an object of values, not {}", row.dump());
    std::set<std::string> asked;
    std::string filled =
        fillPlaceholders(withoutComments(std::string(svg)), [&](const std::string& key, const std::string* fallback) {
            asked.insert(key);
            // The row comes first, so its value hides a default of the same key.
            for (const engine::Json* values : {&row, &defaults})
                if (values->contains(key))
                    return Xml::escape(plainText(values->at(key)));
            if (!fallback)
                throw Error("the template needs a value for \"{}\"", key);
            // Goes in unescaped, being markup of the template already, whereas a value `A & B`
            // becomes `A &amp; B`.
            return *fallback;
        });
    for (const auto& [key, value] : row.items())
        if (!asked.contains(key))
            throw Error("the template has no key \"{}\"", key);
    return filled;
}

} // namespace bake
