#pragma once

#include <fmt/core.h>

#include <set>
#include <string>
#include <vector>

namespace check_tables {

/// What is wrong with the tables, one line to a fault.
class Findings {
public:
    /// Notes the message unless the rule `holds`; returns `holds`.
    template <class... Args>
    bool require(bool holds, fmt::format_string<Args...> format, Args&&... args) {
        if (!holds)
            lines_.push_back(fmt::format(format, std::forward<Args>(args)...));
        return holds;
    }

    bool requireCount(std::string_view what, int count, int wanted) {
        return require(count == wanted, "{}: {} rows, not {}", what, count, wanted);
    }

    /// Every row has a name, and an id of its own.
    template <class Rows>
    void requireIdentities(std::string_view what, const Rows& rows) {
        std::set<std::string> ids;
        for (const auto& row : rows) {
            require(!row.id.empty() && ids.insert(row.id).second, "{}: the id \"{}\" is empty or taken", what, row.id);
            require(!row.name.empty(), "{}: {} has no name", what, row.id);
        }
    }

    const std::vector<std::string>& lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
};

} // namespace check_tables
