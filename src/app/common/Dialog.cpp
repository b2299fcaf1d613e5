/*
 * Loads a layout as a box that shields touches, and offers its OK node to the guide under the name
 * "ok".
 */
#include "app/common/Dialog.h"

namespace tarnvale {

Dialog::Dialog(std::string_view layoutFile) : layout(loadLayout(layoutFile)) {
    setZ(kZ);
    shieldTouches();
}

void Dialog::setButtons(std::string_view okPath, std::string_view closePath) {
    ok = layout->require(okPath);
    close = layout->require(closePath);
    offerToGuide("ok", ok);
}

} // namespace tarnvale
