/*
 * Keeps preferences among the save's entries, apart from the rest under a "pref." prefix. Each
 * getter accepts a value stored as either type and converts it.
 */
#include "native/save/PrefStore.h"

#include "native/save/Save.h"

#include <charconv>

namespace tarnvale {
namespace {

std::string entryKey(std::string_view key) {
    return std::string("pref.").append(key);
}

} // namespace

std::int64_t PrefStore::getInteger(std::string_view key, std::int64_t fallback) const {
    const SaveValue* value = save_.find(entryKey(key));
    // get_if gives null for a null pointer, so a missing key falls through to the fallback.
    if (const auto* number = std::get_if<std::int64_t>(value))
        return *number;
    // from_chars leaves `fallback` untouched when the text starts with no number or overflows;
    // "12abc" gives 12.
    if (const auto* text = std::get_if<std::string>(value))
        std::from_chars(text->data(), text->data() + text->size(), fallback);
    return fallback;
}

std::string PrefStore::getString(std::string_view key, std::string_view fallback) const {
    const SaveValue* value = save_.find(entryKey(key));
    if (const auto* number = std::get_if<std::int64_t>(value))
        return std::to_string(*number);
    return value ? std::get<std::string>(*value) : std::string(fallback);
}

void PrefStore::setInteger(std::string_view key, std::int64_t value) {
    save_.set(entryKey(key), value);
}

void PrefStore::setString(std::string_view key, std::string_view value) {
    save_.set(entryKey(key), std::string(value));
}

} // namespace tarnvale
