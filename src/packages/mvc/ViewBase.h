#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/Layout.h"

namespace tarnvale {

/// What fills a whole scene: the hub, a battle, the loading screen. Building one runs `loadPng`, then loads the layout
/// that it names, then runs `onCreate`.
class ViewBase : public engine::Layer {
public:
    /// The view's layout; empty when it names none.
    engine::Handle<engine::Layout> getResourceNode() const { return resourceNode_; }

protected:
    /// By convention a view passes its `RESOURCE_FILENAME`.
    explicit ViewBase(std::string_view layoutFile = {}) : layoutFile_(layoutFile) {}

    /// For pictures that must be in the cache, in a format of their own, before the layout asks for them.
    virtual void loadPng() {}

private:
    void prepare() final;

    std::string layoutFile_;
    engine::Handle<engine::Layout> resourceNode_;
};

} // namespace tarnvale
