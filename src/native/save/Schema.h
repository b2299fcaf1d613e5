#pragma once

#include "native/save/Entries.h"

#include <functional>
#include <vector>

namespace tarnvale {

/// Rewrites the entries of one schema as those of the next.
using Migration = std::function<void(Entries&)>;

/// The history of the save's layout.
struct Schema {
    /// The first leads from schema 1 to schema 2, and so on.
    std::vector<Migration> migrations;

    int newest() const { return int(migrations.size()) + 1; }
};

} // namespace tarnvale
