#pragma once

#include "engine/animation/skeleton/Keys.h"
#include "engine/system/Time.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

/// How far a bone is from where it rests.
struct BonePose {
    Vec2 move;
    float rotation = 0;
    Vec2 scale{1, 1};
};

/// What a slot shows, and how.
struct SlotPose {
    static constexpr int kNothing = -1;

    int attachment = kNothing; ///< Among the slot's attachments.
    Color color;
    float order = 0; ///< Lower is drawn first.
};

/// One named movement of a skeleton.
struct SkeletonAnimation {
    struct BoneKeys {
        std::size_t bone = 0;
        Keys<Vec2> move;
        Keys<float> rotation;
        Keys<Vec2> scale;
    };
    struct SlotKeys {
        std::size_t slot = 0;
        Keys<int> attachment;
        Keys<Color> color;
        Keys<float> order;
    };
    struct Event {
        Seconds time{};
        std::string name;
    };

    std::string name;
    Seconds duration{};
    std::vector<BoneKeys> bones;
    std::vector<SlotKeys> slots;
    std::vector<Event> events; ///< In order of time.

    /// When `event` first comes.
    std::optional<Seconds> eventTime(std::string_view event) const;
    /// Overwrites what the animation has keys for, and nothing else.
    void apply(Seconds time, std::span<BonePose> bonePoses, std::span<SlotPose> slotPoses) const;
};

} // namespace engine
