/*
 * Names the equipment and gem screens for the command line and opens each through inFrame(),
 * without further arguments.
 */
#include "app/common/Screens.h"
#include "playtest/Screens.h"

namespace playtest {

using namespace tarnvale;

Commands gearScreens() {
    return {
        {"EquipSettingLayer", inFrame(kEquipSettingLayer)},
        {"GemSettingLayer", inFrame(kGemSettingLayer)},
        {"GemCompLayer", inFrame(kGemCompLayer)},
    };
}

} // namespace playtest
