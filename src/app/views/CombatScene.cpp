/*
 * Builds the battlefield and reports the battle as entered; a later entry that finds the map does
 * neither.
 */
#include "app/views/CombatScene.h"

#include "native/db/DCupTaskManager.h"

namespace tarnvale {

void CombatScene::onEnter() {
    LoadingTarget::onEnter();
    if (mapScene_)
        return;
    mapScene_ = add<MapScene>(level_, difficulty_, isOpenSpecial_);
    DCupTaskManager::getInstance().statistics(TaskEvent::BattleEntered, 1, "0");
}

} // namespace tarnvale
