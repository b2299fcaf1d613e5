/*
 * Plays the comment storm's layout and removes itself after 2.5 seconds.
 */
#include "app/layers/opening/Barrage1Layer.h"

namespace tarnvale {

void Barrage1Layer::onCreate() {
    loadLayout("resources/csb/BarrageLayer.csb")->play(0, 160);
    after(2.5s, [this] { removeFromParent(); });
}

} // namespace tarnvale
