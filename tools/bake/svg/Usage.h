#pragma once

#include "bake/svg/Xml.h"

#include <set>

namespace bake {

/// The names that some SVG or CSS defines and relies on. Scanning also refuses, by throwing `engine::Error`, whatever
/// librsvg would get wrong without a word.
struct Usage {
    std::multiset<std::string> ids;
    /// The ids named by `href="#id"` and `url(#id)`.
    std::set<std::string> references;
    std::set<std::string> classes;
    /// What `<text>` elements show, and the first choice of every `font-family`.
    std::string lettering;
    std::set<std::string> typefaces;

    /// The element and all inside it, except what `<style>` elements hold: see `StyleRule`.
    void scanElement(const Xml& root);
    void scanDeclarations(std::string_view css);
    void merge(const Usage& other);
};

} // namespace bake
