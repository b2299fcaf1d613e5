/*
 * Turns XML text into a tree of `Xml` values and back. Expat calls the handlers of `TreeBuilder`
 * in document order; they keep the unclosed elements on a stack and move each into its parent when
 * it closes. Text becomes nameless nodes among the children, so the walks and the writer tell the
 * two kinds apart by the empty name.
 */
#include "bake/svg/Xml.h"

#include "engine/system/Error.h"

#include <expat.h>

#include <memory>

namespace bake {
namespace {

/// Grows a tree from the parser's events.
struct TreeBuilder {
    // Borrowed from `Xml::parse`, which owns it; `onStart` asks it for the current line.
    XML_Parser parser;
    /// The elements not yet closed, under one that stands for the document.
    std::vector<Xml> open{1};

    static void onStart(void* data, const char* name, const char** attributes) {
        auto& self = *static_cast<TreeBuilder*>(data);
        Xml& element = self.open.emplace_back(Xml{.name = name, .line = int(XML_GetCurrentLineNumber(self.parser))});
        // Expat gives names and values in turn, with a null after the last pair.
        for (; *attributes; attributes += 2)
            element.attributes.emplace(attributes[0], attributes[1]);
    }

    static void onEnd(void* data, const char*) {
        auto& open = static_cast<TreeBuilder*>(data)->open;
        // The entry for the document lies at the bottom of the stack, so even the root element has
        // a parent here.
        open[open.size() - 2].children.push_back(std::move(open.back()));
        open.pop_back();
    }

    static void onText(void* data, const char* text, int length) {
        auto& siblings = static_cast<TreeBuilder*>(data)->open.back().children;
        // Expat may deliver one run of text in pieces, for instance around `&amp;`. They are
        // joined in one node until an element comes between, and as comments raise no event here,
        // text on both sides of one is joined too.
        if (siblings.empty() || !siblings.back().name.empty())
            siblings.emplace_back();
        siblings.back().text.append(text, length);
    }
};

// Escapes both kinds of quote as well, so the result fits in text and in an attribute quoted
// either way.
void appendEscaped(std::string& out, std::string_view text) {
    for (const char letter : text)
        switch (letter) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        default: out += letter;
        }
}

void append(std::string& out, const Xml& node) {
    if (node.name.empty())
        return appendEscaped(out, node.text);
    out.append("<").append(node.name);
    // The map is sorted, so the order in which attributes stood in the source does not show in the
    // output.
    for (const auto& [key, value] : node.attributes) {
        out.append(" ").append(key).append("=\"");
        appendEscaped(out, value);
        out += '"';
    }
    out += '>';
    for (const Xml& child : node.children)
        append(out, child);
    out.append("</").append(node.name).append(">");
}

} // namespace

Xml Xml::parse(std::string_view document) {
    const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(XML_ParserCreate("UTF-8"),
                                                                              XML_ParserFree);
    TreeBuilder builder{parser.get()};
    XML_SetUserData(parser.get(), &builder);
    XML_SetElementHandler(parser.get(), TreeBuilder::onStart, TreeBuilder::onEnd);
    XML_SetCharacterDataHandler(parser.get(), TreeBuilder::onText);
    // `XML_TRUE` marks this as the last of the input, which makes an element left open an error.
    if (XML_Parse(parser.get(), document.data(), int(document.size()), XML_TRUE) != XML_STATUS_OK)
        throw engine::Error("line {}: broken XML: {}", XML_GetCurrentLineNumber(parser.get()),
                            XML_ErrorString(XML_GetErrorCode(parser.get())));
    // A well-formed document has exactly one root element, and expat reports no text outside it,
    // so the first child is that root.
    return std::move(builder.open.front().children.front());
}

std::string Xml::escape(std::string_view text) {
    std::string out;
    appendEscaped(out, text);
    return out;
}

std::string Xml::attribute(const std::string& key) const {
    const auto found = attributes.find(key);
    return found == attributes.end() ? "" : found->second;
}

std::string Xml::content() const {
    std::string all = text;
    for (const Xml& child : children)
        all += child.content();
    return all;
}

std::string Xml::toString() const {
    std::string out;
    append(out, *this);
    return out;
}

void Xml::forEach(const std::function<void(const Xml&)>& visit) const {
    if (!name.empty())
        visit(*this);
    for (const Xml& child : children)
        child.forEach(visit);
}

// Each element is edited before its children are visited, so children that `edit` adds are edited
// in their turn. An edit that adds a child to whatever it meets would never end.
void Xml::editEach(const std::function<void(Xml&)>& edit) {
    if (!name.empty())
        edit(*this);
    for (Xml& child : children)
        child.editEach(edit);
}

std::vector<std::string> wordsOf(std::string_view list) {
    constexpr std::string_view kGaps = " ,\t\r\n";
    std::vector<std::string> words;
    for (std::size_t start = list.find_first_not_of(kGaps); start != std::string::npos;) {
        // For the last word `end` is npos: `substr` then takes the rest, and the next search finds
        // nothing and ends the loop. Runs of gaps count as one, so no word is empty, as
        // `familiesInShorthand` needs when it reads the first character.
        const std::size_t end = list.find_first_of(kGaps, start);
        words.emplace_back(list.substr(start, end - start));
        start = list.find_first_not_of(kGaps, end);
    }
    return words;
}

} // namespace bake
