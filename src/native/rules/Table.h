#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tarnvale {

/// Rows of game content, numbered from 1 as players and designers count them.
template <class Row>
class Table {
public:
    Table() = default;
    explicit Table(std::vector<Row> rows) : rows_(std::move(rows)) {}

    int size() const { return int(rows_.size()); }
    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }

    /// Throws `std::out_of_range` when there is no such row.
    const Row& row(int number) const {
        if (number < 1 || number > size())
            throw std::out_of_range("no row " + std::to_string(number) + " in a table of " + std::to_string(size()));
        return rows_[number - 1];
    }

    /// For rows that have an `id`: the row with that id, or null.
    const Row* find(std::string_view id) const {
        const auto found = std::ranges::find(rows_, id, &Row::id);
        return found == rows_.end() ? nullptr : &*found;
    }

    /// Like `find`, but throws `std::out_of_range` when there is no such row.
    const Row& at(std::string_view id) const {
        if (const Row* found = find(id))
            return *found;
        throw std::out_of_range("no row has the id \"" + std::string(id) + '"');
    }

private:
    std::vector<Row> rows_;
};

} // namespace tarnvale
