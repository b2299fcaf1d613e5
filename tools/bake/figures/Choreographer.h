#pragma once

#include "bake/figures/Description.h"

#include <map>

namespace bake {

/// Turns animations as they are written, from pose to pose on the canvas, into a skeleton's tracks of keys.
class Choreographer {
public:
    /// `slots` are those that have something to show, from back to front.
    Choreographer(const Description& figure, std::vector<std::string> slots)
        : figure_(figure), slots_(std::move(slots)) {}

    /// As written, with what it is `like` worked in. Throws `engine::Error`, as do the others.
    static engine::Json resolve(const Description& figure, const std::string& name, int depth = 0);
    /// The slots that a track of `show`, `color` or `z` is for: one slot, or a group of them.
    static std::vector<std::string> slotsCalled(const Description& figure, const std::string& name);

    /// In the form that the engine reads, but without the springs.
    engine::Json compile(const engine::Json& animation) const;

private:
    struct Placement {
        float rotation = 0;
        engine::Vec2 move;
        engine::Vec2 scale{1, 1};

        static Placement parse(const engine::Json& value);
    };
    using Pose = std::map<std::string, Placement>;

    void layOver(Pose& pose, const engine::Json& written, int depth) const;
    void addPoses(const engine::Json& keys, engine::Json& bones) const;
    void addKey(engine::Json& bones, const std::string& bone, const engine::Json& key, const Placement& place) const;
    void addSlotTracks(const engine::Json& animation, engine::Json& slots) const;
    float inheritedRotation(const Pose& pose, const std::string& bone) const;
    float orderOf(float z) const;
    const engine::Json& boneCalled(const std::string& name) const;

    const Description& figure_;
    std::vector<std::string> slots_;
};

} // namespace bake
