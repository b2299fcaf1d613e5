#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// A picture that lets touches pass until it is made touchable.
class ImageView : public Widget {
public:
    explicit ImageView(std::string_view picture = {}) {
        setPicture(picture);
        setTouchable(false);
    }
};

} // namespace engine
