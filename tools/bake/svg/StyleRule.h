#pragma once

#include "bake/svg/Usage.h"

namespace bake {

/// One rule of a style sheet.
struct StyleRule {
    std::string text;
    Usage usage;
    /// For each of its selectors, the classes without which it matches nothing.
    std::vector<std::set<std::string>> selectors;

    /// Throws `engine::Error`.
    static std::vector<StyleRule> parseAll(std::string css);

    bool mayMatch(const std::set<std::string>& classesInUse) const;
};

} // namespace bake
