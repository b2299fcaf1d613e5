#include "bake/core/Key.h"

#include <fmt/format.h>
#include <sodium.h>

namespace bake {

Key& Key::add(std::string_view bytes) {
    // Chaining through the hash's own key keeps ("ab", "c") apart from ("a", "bc").
    const auto before = digest_;
    crypto_generichash(digest_.data(), digest_.size(), reinterpret_cast<const unsigned char*>(bytes.data()),
                       bytes.size(), before.data(), before.size());
    return *this;
}

Key& Key::add(const Key& other) {
    return add(other.hex());
}

std::string Key::hex() const {
    return fmt::format("{:02x}", fmt::join(digest_, ""));
}

} // namespace bake
