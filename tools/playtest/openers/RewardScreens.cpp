#include "app/common/Screens.h"
#include "playtest/Screens.h"

namespace playtest {

using namespace tarnvale;

Commands rewardScreens() {
    return {
        {"StoreLayer", inFrame(kStoreLayer)},
        {"MailLayer", inFrame(kMailLayer)},
    };
}

} // namespace playtest
