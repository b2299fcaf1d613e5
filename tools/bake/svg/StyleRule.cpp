/*
 * Cuts a style sheet into flat rules and notes for each what it relies on and which classes it
 * needs. `parseAll` drops the comments first, so that braces and dots inside them mislead neither
 * the search for rules nor `classesOfSelectors`. `mayMatch` later holds the classes found there
 * against those in use.
 */
#include "bake/svg/StyleRule.h"

#include "engine/system/Error.h"

#include <algorithm>

namespace bake {
namespace {

void removeComments(std::string& css) {
    for (std::size_t start = css.find("/*"); start != std::string::npos; start = css.find("/*", start)) {
        const std::size_t end = css.find("*/", start + 2);
        if (end == std::string::npos)
            throw engine::Error("a CSS comment is never closed");
        css.erase(start, end + 2 - start);
    }
}

std::vector<std::set<std::string>> classesOfSelectors(std::string_view list) {
    // Starts with one empty set. A selector without classes, such as `rect`, leaves it empty, and
    // since an empty set is included in any other, `mayMatch` then says yes.
    std::vector<std::set<std::string>> selectors(1);
    // Inside :not(...) and [...] a dot does not name a class that must be there.
    if (list.find_first_of("([") != std::string::npos)
        return selectors;
    // `.card.big, .card text` gives {card, big} and {card}: a comma opens the next set, and
    // element names add nothing.
    for (std::size_t at = 0; at < list.size(); ++at) {
        const std::string_view rest = list.substr(at + 1);
        if (list[at] == ',')
            selectors.emplace_back();
        else if (list[at] == '.')
            selectors.back().emplace(rest.substr(0, rest.find_first_of(" \t\r\n,.#:>+~")));
    }
    return selectors;
}

} // namespace

std::vector<StyleRule> StyleRule::parseAll(std::string css) {
    constexpr std::string_view kSpace = " \t\r\n";
    removeComments(css);
    std::vector<StyleRule> rules;
    for (std::size_t start = css.find_first_not_of(kSpace); start != std::string::npos;) {
        const std::size_t open = css.find('{', start);
        const std::size_t close = css.find('}', start);
        // The first `}` has to end the rule, so at-rules and nested blocks are refused. If no `{`
        // follows, `open` is npos and so lies above `close`.
        if (css[start] == '@' || close == std::string::npos || close < open || css.find('{', open + 1) < close)
            throw engine::Error("broken or unsupported CSS at \"{}\"",
                                css.substr(start, css.find_first_of("{\n", start) - start));
        StyleRule& rule = rules.emplace_back();
        rule.text = css.substr(start, close + 1 - start);
        rule.selectors = classesOfSelectors(css.substr(start, open - start));
        rule.usage.scanDeclarations(css.substr(open + 1, close - open - 1));
        start = css.find_first_not_of(kSpace, close + 1);
    }
    return rules;
}

bool StyleRule::mayMatch(const std::set<std::string>& classesInUse) const {
    // `includes` needs both ranges sorted, which sets are.
    return std::ranges::any_of(selectors,
                               [&](const auto& needed) { return std::ranges::includes(classesInUse, needed); });
}

} // namespace bake
