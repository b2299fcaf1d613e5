/*
 * Turns the share of time that has passed into the share of a change, and finds a curve by its
 * name.
 */
#include "engine/system/Easing.h"

#include "engine/system/Error.h"

#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float backIn(float t) {
    constexpr float kOvershoot = 1.70158f; // 10 percent
    // Dips below 0 before it rises: at t = 0.42 the result is about -0.1.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// A fall and three rebounds, each half as long as the one before.
float bounceOut(float t) {
    // The fall takes 1 unit and the rebounds 1, 0.5 and 0.25, which makes 2.75.
    const float time = t * 2.75f;
    if (time < 1)
        return time * time;
    float start = 1;
    float half = 0.5f;
    for (; half > 0.125f && time > start + 2 * half; half /= 2)
        start += 2 * half;
    // Each rebound is a parabola that leaves 1 and returns to it. For t = 0.6, time is 1.65,
    // `start` 1 and `half` 0.5, so the result is 1 - 0.25 + 0.15 * 0.15 = 0.7725.
    const float fromApex = time - start - half;
    return 1 - half * half + fromApex * fromApex;
}

} // namespace

float eased(Ease ease, float t) {
    // Makes both ends exact whatever the formulas round to, and gives `Hold` its jump to 1.
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::In: return t * t;
    case Ease::Out: return t * (2 - t);
    case Ease::InOut: return t * t * (3 - 2 * t);
    case Ease::SineIn: return 1 - std::cos(t * kPi / 2);
    case Ease::SineOut: return std::sin(t * kPi / 2);
    case Ease::SineInOut: return (1 - std::cos(t * kPi)) / 2;
    case Ease::BackIn: return backIn(t);
    case Ease::BackOut: return 1 - backIn(1 - t);
    case Ease::ElasticOut: return 1 - std::exp2(-10 * t) * std::cos(t * 6.5f * kPi);
    case Ease::BounceOut: return bounceOut(t);
    case Ease::Hold: return 0;
    }
    return t;
}

Ease parseEase(std::string_view name) {
    static constexpr std::array kNames{"linear",    "in",     "out",     "inOut",      "sineIn",    "sineOut",
                                       "sineInOut", "backIn", "backOut", "elasticOut", "bounceOut", "hold"};
    // The index becomes the enum value, so the names must keep the enum's order; this checks only
    // their number.
    static_assert(kNames.size() == std::size_t(Ease::Hold) + 1);
    for (std::size_t index = 0; index < kNames.size(); ++index)
        if (name == kNames[index])
            return Ease(index);
    throw Error("\"{}\" is not an easing", name);
}

} // namespace engine
