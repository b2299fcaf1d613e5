#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// A rectangle that holds other nodes, anchored at its bottom left. It lets touches pass until it is made touchable.
class Panel : public Widget {
public:
    explicit Panel(Size size = {}) {
        setAnchor({0, 0});
        setContentSize(size);
        setTouchable(false);
    }
};

} // namespace engine
