/*
 * Ties four screen keys to their layer classes in the registry it is given, one key to one class;
 * a further screen needs both its include and a line below.
 */
#include "app/layers/modes/ModesScreens.h"

#include "app/common/Screens.h"
#include "app/layers/modes/PlantsGardenLayer.h"
#include "app/layers/modes/TreasureAllLayer.h"
#include "app/layers/modes/TreasureResultLayer.h"
#include "app/layers/modes/TrialsLayer.h"

namespace tarnvale {

void registerModesScreens(ScreenRegistry& screens) {
    screens.add<TreasureAllLayer>(kTreasureAllLayer);
    screens.add<TreasureResultLayer>(kTreasureResultLayer);
    screens.add<PlantsGardenLayer>(kPlantsGardenLayer);
    screens.add<TrialsLayer>(kTrialsLayer);
}

} // namespace tarnvale
