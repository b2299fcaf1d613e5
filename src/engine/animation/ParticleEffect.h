#pragma once

#include "engine/render/SpriteFrame.h"

#include <vector>

namespace engine {

/// What a particle file describes; docs/formats.md explains each field.
struct ParticleEffect {
    /// The picture files that reading the particle file `file` loads, each once. Throws `Error`, naming the file.
    static std::vector<std::string> picturesOf(std::string_view file);

    struct Range {
        float least = 0;
        float most = 0;
    };
    struct Emitter {
        std::vector<Picture> pictures;
        float rate = 0;
        int burst = 0;
        float delay = 0;
        std::optional<float> duration;
        bool warm = false;
        Vec2 offset;
        Size area;
        Range life{1, 1};
        Range speed;
        Range angle;
        Vec2 gravity;
        float drag = 0;
        Range sway;
        Range swayRate{0.5f, 0.5f};
        Range scale{1, 1};
        Range endScale{1, 1};
        Range rotation;
        Range spin;
        bool aligned = false;
        std::vector<Color> colors{kWhite};
        bool additive = false;
    };

    /// Throws `Error`, naming the file.
    explicit ParticleEffect(std::string_view file);

    std::vector<Emitter> emitters;
};

} // namespace engine
