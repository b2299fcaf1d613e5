#pragma once

#include "app/common/LayerObj.h"
#include "app/common/ObserverLayer.h"

namespace tarnvale {

/// The become-stronger menu over the camp: six ways of growing stronger, each with buttons that open the screen where
/// the player acts on it, in a new frame on the camp, and close the menu.
class MyStrong : public LayerObj, public ObserverLayer {
public:
    /// What a button leads to; 0 while none was chosen.
    int chosen() const { return code_; }

protected:
    void onCreate() override;

private:
    void open();

    int code_ = 0;
};

} // namespace tarnvale
