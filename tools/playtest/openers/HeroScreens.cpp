#include "app/common/Screens.h"
#include "playtest/Screens.h"

namespace playtest {

using namespace tarnvale;

Commands heroScreens() {
    return {
        {"CorpsLayerA", inFrame(kCorpsLayerA)},
    };
}

} // namespace playtest
