/*
 * Looks for a page's frame among its ancestors, and throws with the page's class name if there is
 * none.
 */
#include "app/common/LayerObj.h"

#include "app/common/TitleBgLayer.h"

namespace tarnvale {

TitleBgLayer& LayerObj::frame() const {
    if (const auto found = ancestor<TitleBgLayer>())
        return *found;
    throw Error("{} is not in a page frame", className());
}

} // namespace tarnvale
