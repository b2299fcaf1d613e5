/*
 * Fills the registry with the three gear screens, each added under its own key, so that
 * makeScreen() can build one from the key.
 */
#include "app/layers/gear/GearScreens.h"

#include "app/common/Screens.h"
#include "app/layers/gear/EquipSettingLayer.h"
#include "app/layers/gear/GemCompLayer.h"
#include "app/layers/gear/GemSettingLayer.h"

namespace tarnvale {

void registerGearScreens(ScreenRegistry& screens) {
    screens.add<EquipSettingLayer>(kEquipSettingLayer);
    screens.add<GemSettingLayer>(kGemSettingLayer);
    screens.add<GemCompLayer>(kGemCompLayer);
}

} // namespace tarnvale
