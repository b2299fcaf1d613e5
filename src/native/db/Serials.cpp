/*
 * Finds the serials in a section by reading the number out of each key; a mail's several entries
 * collapse into one.
 */
#include "native/db/Serials.h"

#include <charconv>

namespace tarnvale {

std::set<std::int64_t> serialsIn(const Save& save, std::string_view section) {
    std::set<std::int64_t> serials;
    for (const auto& [key, value] : save.under(section)) {
        std::int64_t serial = 0;
        // Parsing stops at the dot, so mail.12.title gives 12; a key without a number is skipped.
        if (std::from_chars(key.data() + section.size(), key.data() + key.size(), serial).ec == std::errc())
            serials.insert(serial);
    }
    return serials;
}

} // namespace tarnvale
