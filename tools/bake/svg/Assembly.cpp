/*
 * Builds one SVG text from a picture and the parts of its libraries that it reaches. The picture's
 * own styles are lifted out into a temporary library at the end of the list, and its classes, ids
 * and references are scanned. `Gatherer` then adds rules and pieces in rounds, merging what each
 * needs into the shared usage, until a round adds nothing. What it took goes into the document as
 * a `<defs>`.
 */
#include "bake/svg/Assembly.h"

#include "engine/system/Error.h"

#include <ranges>

namespace bake {
namespace {

/// Follows references from a picture into its libraries until nothing more is needed.
class Gatherer {
public:
    Gatherer(Usage& usage, const std::vector<const Library*>& libraries)
        : usage_(usage), libraries_(libraries), ownIds_(usage.ids) {
        // A rule can call for a piece, and a piece can bring classes that call for more rules.
        // NOLINTNEXTLINE(clang-diagnostic-bitwise-instead-of-logical): both must run on every round
        while (takeRules() | takePieces()) {
        }
    }

    // Walks the libraries again instead of `rules_`, which is ordered by address. Source order
    // matters, as the later of two equally specific rules wins.
    std::string css() const {
        std::string text;
        for (const Library* library : libraries_)
            for (const StyleRule& rule : library->rules)
                if (rules_.contains(&rule))
                    text += rule.text;
        return text;
    }

    /// librsvg takes the first of two equal ids, so the library that should win goes first.
    std::string definitions() const {
        std::string text;
        for (const Library* library : std::views::reverse(libraries_))
            for (const Library::Piece& piece : library->pieces)
                if (pieces_.contains(&piece))
                    text += piece.text;
        return text;
    }

private:
    // A rule passed over before a later one brings in its class gets another chance, because any
    // addition leads to a further round.
    bool takeRules() {
        const std::size_t before = rules_.size();
        for (const Library* library : libraries_)
            for (const StyleRule& rule : library->rules)
                if (!rules_.contains(&rule) && rule.mayMatch(usage_.classes)) {
                    rules_.insert(&rule);
                    usage_.merge(rule.usage);
                }
        return rules_.size() > before;
    }

    bool takePieces() {
        const std::size_t before = pieces_.size();
        // Works on a copy, since `merge` may add references during the loop. Those wait for the
        // next round.
        for (const std::string& id : std::set(usage_.references)) {
            // A repeated id matters only once something refers to it.
            if (ownIds_.count(id) > 1)
                throw engine::Error("#{} names more than one element", id);
            if (ownIds_.contains(id))
                continue;
            // Several ids may lead to one piece, which is taken and merged just once.
            if (const Library::Piece& piece = find(id); pieces_.insert(&piece).second)
                usage_.merge(piece.usage);
        }
        return pieces_.size() > before;
    }

    // Searches from the last library back, so of two that define the same id the later is used.
    const Library::Piece& find(const std::string& id) const {
        for (const Library* library : std::views::reverse(libraries_))
            if (const auto found = library->pieceOfId.find(id); found != library->pieceOfId.end())
                return library->pieces[found->second];
        throw engine::Error("#{} names nothing in the picture, the shared filters or the libraries it uses", id);
    }

    Usage& usage_;
    const std::vector<const Library*>& libraries_;
    // Copied before the first merge, so it holds the picture's ids alone, and repeated ones can be
    // counted.
    const std::multiset<std::string> ownIds_;
    // These point into the libraries, whose lists must not change while the gatherer is in use.
    std::set<const StyleRule*> rules_;
    std::set<const Library::Piece*> pieces_;
};

} // namespace

Assembly Assembly::of(Xml picture, const std::vector<const Library*>& libraries) {
    // Takes the `<style>` elements out of `picture`, so it must come before the scan and
    // `toString`; otherwise the rules would also stay in the document, needed or not.
    const Library own{.rules = extractStyles(picture)};
    std::vector<const Library*> all = libraries;
    all.push_back(&own);

    Assembly assembly;
    assembly.usage.scanElement(picture);
    const Gatherer gathered(assembly.usage, all);

    picture.attributes["xmlns"] = "http://www.w3.org/2000/svg";
    picture.attributes["xmlns:xlink"] = "http://www.w3.org/1999/xlink";
    assembly.svg = picture.toString();
    // The last `</` opens the root's closing tag, so the definitions become its last child. The
    // CSS is escaped as it is text inside XML, while the pieces are markup already.
    assembly.svg.insert(assembly.svg.rfind("</"), fmt::format("<defs><style>{}</style>{}</defs>",
                                                              Xml::escape(gathered.css()), gathered.definitions()));
    return assembly;
}

} // namespace bake
