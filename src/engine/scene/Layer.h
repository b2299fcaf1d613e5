#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node as large as the screen, placed by its bottom left corner and scaled about its centre.
class Layer : public Node {
public:
    Layer() : Layer(kClear) {}
    /// Filled with a colour, whose alpha does not fade the children.
    explicit Layer(Color fill);

    Color fill() const { return fill_; }
    void setFill(Color fill) { fill_ = fill; }

protected:
    void draw(Renderer& renderer, const Placement& placement) const override;

private:
    Color fill_;
};

} // namespace engine
