/*
 * Binds each key to its layer class as a template argument, so the class headers are needed here,
 * while HeroScreens.h, and whoever includes it, stays free of them.
 */
#include "app/layers/hero/HeroScreens.h"

#include "app/common/Screens.h"
#include "app/layers/hero/CorpsLayerA.h"
#include "app/layers/hero/GreatSoldierLayer.h"
#include "app/layers/hero/HandbookLayer.h"
#include "app/layers/hero/MyStrong.h"
#include "app/layers/hero/RolSettingLayer.h"
#include "app/layers/hero/SkillLayerA.h"

namespace tarnvale {

void registerHeroScreens(ScreenRegistry& screens) {
    screens.add<CorpsLayerA>(kCorpsLayerA);
    screens.add<SkillLayerA>(kSkillLayerA);
    screens.add<GreatSoldierLayer>(kGreatSoldierLayer);
    screens.add<HandbookLayer>(kHandbookLayer);
    screens.add<RolSettingLayer>(kRolSettingLayer);
    screens.add<MyStrong>(kMyStrong);
}

} // namespace tarnvale
