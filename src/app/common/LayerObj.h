#pragma once

#include "app/common/GuideHost.h"
#include "app/common/Ui.h"

namespace tarnvale {

class TitleBgLayer;

/// The base of every page and overlay: a layer as large as the screen.
class LayerObj : public Layer, public GuideHost {
public:
    using Layer::Layer;

    /// The page is on top of its frame again, and redraws what may have changed meanwhile.
    virtual void updateValue() {}
    /// The page is about to be removed from its frame.
    virtual void saveValue() {}

    /// The frame that the page stands in. Throws when there is none, as in `onCreate`, before it has been pushed.
    TitleBgLayer& frame() const;

protected:
    Handle<Layout> loadLayout(std::string_view file) { return add<Layout>(file); }
    /// Makes the page modal.
    void shieldTouches() { tarnvale::shieldTouches(*this); }
};

} // namespace tarnvale
