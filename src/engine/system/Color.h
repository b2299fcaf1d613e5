#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

/// A colour with straight (not premultiplied) alpha.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    /// From 0xRRGGBB.
    static constexpr Color hex(std::uint32_t rgb) {
        return {std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb)};
    }
    /// From "#rrggbb" or "#rrggbbaa". Throws `Error` for anything else.
    static Color parse(std::string_view text);

    constexpr Color withAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
    /// This colour tinted by another.
    constexpr Color operator*(Color tint) const {
        return {times(r, tint.r), times(g, tint.g), times(b, tint.b), times(a, tint.a)};
    }
    constexpr Color premultiplied() const { return {times(r, a), times(g, a), times(b, a), a}; }
    constexpr bool operator==(const Color&) const = default;

private:
    static constexpr std::uint8_t times(int x, int y) { return std::uint8_t((x * y + 127) / 255); }
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kClear{0, 0, 0, 0};

/// The nearest value that a colour channel can hold.
constexpr std::uint8_t toChannel(float value) {
    // Adding a half and truncating rounds a positive value to the nearest.
    return value > 0 ? (value < 255 ? std::uint8_t(value + 0.5f) : 255) : 0; // NOLINT(bugprone-incorrect-roundings)
}

constexpr Color mix(Color from, Color to, float t) {
    const auto channel = [t](float x, float y) { return toChannel(x + (y - x) * t); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

} // namespace engine
