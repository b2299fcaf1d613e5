#pragma once

#include <array>
#include <string>
#include <string_view>

namespace bake {

/// A digest of everything that goes into something baked: equal keys mean equal results.
class Key {
public:
    /// Takes texts and other keys: `Key::of(kCodeDigest, score, instrument.key)`.
    template <class... Parts>
    static Key of(const Parts&... parts) {
        Key key;
        (key.add(parts), ...);
        return key;
    }

    Key& add(std::string_view bytes);
    Key& add(const Key& other);

    std::string hex() const;
    bool operator==(const Key&) const = default;

private:
    std::array<unsigned char, 20> digest_{};
};

} // namespace bake
