#pragma once

#include "engine/scene/Node.h"
#include "engine/system/Document.h"

namespace engine {

/// Key frames for the nodes of a layout.
class Timeline {
public:
    static constexpr double kFramesPerSecond = 60;

    Timeline() = default;
    /// Binds the tracks of a document to the named descendants of `root`. Throws when one is missing or unsuited.
    Timeline(const Json& json, const Node& root);

    /// Puts every node into its state at `frame`, which may lie between two.
    void show(float frame);
    int lastFrame() const { return lastFrame_; }

private:
    struct Track {
        Handle<Node> node;
        std::function<void(float frame)> show;
    };

    std::vector<Track> tracks_;
    int lastFrame_ = 0;
};

} // namespace engine
