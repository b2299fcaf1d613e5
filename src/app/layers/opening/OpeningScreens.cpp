/*
 * Ties the opening story to its screen key, so that the registry can make it.
 */
#include "app/layers/opening/OpeningScreens.h"

#include "app/common/Screens.h"
#include "app/layers/opening/LoginTalkLayer.h"

namespace tarnvale {

void registerOpeningScreens(ScreenRegistry& screens) {
    screens.add<LoginTalkLayer>(kLoginTalkLayer);
}

} // namespace tarnvale
