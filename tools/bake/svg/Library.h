#pragma once

#include "bake/svg/StyleRule.h"

namespace bake {

/// A file of styles and pieces that pictures share, cut up so that each picture can take only what it needs.
struct Library {
    /// A child of the file's root or of its `<defs>`: a filter, a gradient, a group.
    struct Piece {
        std::string text;
        Usage usage;
    };

    std::string source;
    /// The libraries that its own `data-use` names.
    std::vector<std::string> uses;
    std::vector<StyleRule> rules;
    std::vector<Piece> pieces;
    /// Which of `pieces` holds each id.
    std::map<std::string, std::size_t> pieceOfId;

    /// From SVG or, if `source` ends in ".css", a style sheet. Throws `engine::Error`.
    static Library parse(const std::string& source, const std::string& text);
};

/// Takes every `<style>` out of the tree and gives their rules.
std::vector<StyleRule> extractStyles(Xml& root);

} // namespace bake
