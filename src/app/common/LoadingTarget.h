#pragma once

#include "app/manager/ResAsyncManager.h"
#include "packages/mvc/ViewBase.h"

namespace tarnvale {

/// What the loading screen has loaded for a scene.
struct Preloaded {
    std::unique_ptr<ResAsyncManager> resManager;
};

/// A scene that is reached through the loading screen. It is told its level and the rest after it has been created,
/// so it reads them in `onEnter`.
///
/// `Preloaded` is the first base so that it is the last to go: the pictures are released when the scene's own
/// sprites no longer hold them.
class LoadingTarget : public Preloaded, public ViewBase {
public:
    bool isOpenSpecial_ = false;

    virtual void setMapId(int /*level*/) {}
    virtual void setSelectDiff(int /*difficulty*/) {}

protected:
    using ViewBase::ViewBase;
};

} // namespace tarnvale
