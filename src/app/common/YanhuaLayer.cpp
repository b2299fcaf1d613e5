/*
 * On entering, plays the sound and the layout's frames, and sets the timer that removes the layer
 * after `length`.
 */
#include "app/common/YanhuaLayer.h"

namespace tarnvale {

void YanhuaLayer::onEnter() {
    playSound(KSOUND::FIREWORKS);
    add<Layout>(show_.layoutFile)->play(0, show_.lastFrame);
    after(show_.length, [this] { removeFromParent(); });
}

} // namespace tarnvale
