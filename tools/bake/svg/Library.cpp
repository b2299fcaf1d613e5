/*
 * Cuts a shared source into style rules and pieces that can be taken one by one. A style sheet
 * gives rules alone. An SVG first has its styles taken out, and then its remaining elements become
 * pieces, indexed by the ids within them.
 */
#include "bake/svg/Library.h"

#include "engine/system/Error.h"

namespace bake {
namespace {

void addPieces(Library& library, const Xml& parent) {
    for (const Xml& child : parent.children) {
        if (child.name == "defs") {
            // Opened up rather than kept whole, so that a picture needing one filter does not take
            // its neighbours too.
            addPieces(library, child);
        } else if (!child.name.empty()) {
            Library::Piece piece{child.toString()};
            piece.usage.scanElement(child);
            // Ids deep inside a piece lead to it as well. `size()` is the index the piece is about
            // to get, and `emplace` keeps the first holder of a repeated id.
            for (const std::string& id : piece.usage.ids)
                library.pieceOfId.emplace(id, library.pieces.size());
            library.pieces.push_back(std::move(piece));
        }
    }
}

} // namespace

Library Library::parse(const std::string& source, const std::string& text) {
    if (source.ends_with(".css"))
        return {.source = source, .rules = StyleRule::parseAll(text)};
    Xml root = Xml::parse(text);
    root.forEach([](const Xml& element) {
        if (element.name == "image")
            throw engine::Error("line {}: an image in a library would not be drawn; put it in a template",
                                element.line);
    });
    // The styles must be out of `root` before `addPieces`, or each `<style>` at the top would
    // become a piece.
    Library library{source, wordsOf(root.attribute("data-use")), extractStyles(root)};
    addPieces(library, root);
    return library;
}

std::vector<StyleRule> extractStyles(Xml& root) {
    std::string css;
    root.forEach([&](const Xml& element) {
        if (element.name == "style")
            css += element.content();
    });
    // Removal works on the parent's list of children, and only after the text of all styles has
    // been collected.
    root.editEach(
        [](Xml& element) { std::erase_if(element.children, [](const Xml& child) { return child.name == "style"; }); });
    return StyleRule::parseAll(std::move(css));
}

} // namespace bake
