#pragma once

#include "engine/system/Color.h"
#include "engine/system/Easing.h"
#include "engine/system/Geometry.h"

#include <algorithm>
#include <vector>

namespace engine {

/// One value's course through an animation, as keys in order of time.
template <class T>
struct Keys {
    struct Key {
        float time = 0;
        T value{};
        Ease ease = Ease::Linear; ///< Shapes the way to the next key.
    };

    std::vector<Key> keys;

    /// Sets `value` to what lies between the keys around `time`. Before the first key it is left alone.
    void blend(float time, T& value) const {
        const auto next = after(time);
        if (next == keys.begin())
            return;
        const Key& last = *(next - 1);
        value = next == keys.end()
                    ? last.value
                    : mix(last.value, next->value, eased(last.ease, (time - last.time) / (next->time - last.time)));
    }

    /// Sets `value` to that of the latest key, for what switches instead of blending.
    void step(float time, T& value) const {
        if (const auto next = after(time); next != keys.begin())
            value = (next - 1)->value;
    }

private:
    auto after(float time) const { return std::ranges::upper_bound(keys, time, {}, &Key::time); }
};

} // namespace engine
