#pragma once

#include "native/save/Save.h"

namespace tarnvale {

/// A field of a record that lives in the save: a text, a number, a flag or an enum. Until it is first set it reads as
/// its initial value and takes no room.
template <class T>
class Stored {
public:
    Stored(Save& save, std::string key, T initial = {})
        : save_(save), key_(std::move(key)), initial_(std::move(initial)) {}

    T get() const {
        const auto* value = std::get_if<Kept>(save_.find(key_));
        return value ? T(*value) : initial_;
    }

    void set(T value) { save_.set(key_, Kept(std::move(value))); }
    void add(T amount) { set(get() + amount); }

private:
    using Kept = std::conditional_t<std::is_same_v<T, std::string>, std::string, std::int64_t>;

    Save& save_;
    std::string key_;
    T initial_;
};

} // namespace tarnvale
