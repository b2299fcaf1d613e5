// For the source files that turn a table's JSON into typed rows. It brings in the whole JSON library, so no other
// header includes it.
#pragma once

#include "engine/system/Document.h"
#include "native/rules/Table.h"

#include <nlohmann/json.hpp>

namespace tarnvale {

/// The word that stands for a value in a table.
template <class Value>
struct Named {
    std::string_view name;
    Value value;
};

/// Throws `engine::Error` for a word that is not among `names`.
template <class Value, std::size_t Count>
Value valueNamed(const std::string& name, const Named<Value> (&names)[Count]) {
    const auto found = std::ranges::find(names, name, &Named<Value>::name);
    if (found == std::end(names))
        throw engine::Error("\"{}\" is not a word like \"{}\"", name, names[0].name);
    return found->value;
}

/// A row for each element of `list`. A failure names the row.
template <class ReadRow>
auto readRows(const engine::Json& list, ReadRow readRow) {
    std::vector<decltype(readRow(list))> rows;
    for (const engine::Json& element : list.get_ref<const engine::Json::array_t&>()) {
        try {
            rows.push_back(readRow(element));
        } catch (const std::exception& failure) {
            throw engine::Error("row {}: {}", rows.size() + 1, failure.what());
        }
    }
    return Table(std::move(rows));
}

/// The rows of a file that is one list.
template <class ReadRow>
auto readTable(std::string_view path, ReadRow readRow) {
    decltype(readRows(engine::Json(), readRow)) table;
    engine::readDocument(path, [&](const engine::Json& list) { table = readRows(list, readRow); });
    return table;
}

} // namespace tarnvale
