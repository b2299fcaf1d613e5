#pragma once

#include "native/save/Stored.h"

namespace tarnvale {

/// An ordered set of ids in the save: the worn pieces, or what stands in the battle slots.
class StoredIds {
public:
    StoredIds(Save& save, std::string key) : joined_(save, std::move(key)) {}

    std::vector<std::string> get() const;
    bool contains(std::string_view id) const;
    /// Appends `id`, unless it is there already or `capacity` is reached.
    void add(std::string_view id, int capacity);
    void remove(std::string_view id);
    /// Puts `replacement` in the place of `id`, if that is there.
    void replace(const std::string& id, const std::string& replacement);

private:
    void set(const std::vector<std::string>& ids);

    Stored<std::string> joined_;
};

} // namespace tarnvale
