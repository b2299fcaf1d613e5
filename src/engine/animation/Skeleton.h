#pragma once

#include "engine/animation/skeleton/SkeletonPlayer.h"
#include "engine/scene/Node.h"

namespace engine {

/// An animated cut-out figure, standing with its feet at the node's position. The node has no size of its own;
/// `bounds` tells what the pose covers.
class Skeleton : public Node, public SkeletonPlayer {
public:
    /// `base` is the path without an extension. A figure that is missing or damaged is logged and shows nothing.
    explicit Skeleton(std::string_view base);

    /// Reads a figure's files as making one would, so that the figures made while the result is held find them. A
    /// figure that is missing or damaged is logged, and gives null.
    static std::shared_ptr<const void> readAhead(std::string_view base);

    /// Lights the figure up, from 0 (not at all) to 1, as when it is hit.
    void setFlash(float strength) { flash_ = strength; }
    void setGrey(bool grey) { grey_ = grey; }

    Content content() const override;

protected:
    void draw(Renderer& renderer, const Placement& placement) const override;

private:
    struct Files;

    Skeleton(std::string_view base, std::shared_ptr<const Files> files);

    std::string base_;
    std::shared_ptr<const Files> files_;
    float flash_ = 0;
    bool grey_ = false;
};

} // namespace engine
