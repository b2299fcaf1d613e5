/*
 * Sends every change of scene through the loading screen, whose parameters say where to go next;
 * only a story battle also passes a level, a difficulty and the special flag.
 */
#include "app/common/Screens.h"

namespace tarnvale {

void goThroughLoading(const LoadingParams& params) {
    Director::current().replaceSceneWith(makeScreen(kLoadingScene, params));
}

void goToHub() {
    goThroughLoading({.scene = kGameMainScene});
}

void goToBattle(int level, int difficulty, bool isOpenSpecial) {
    goThroughLoading(
        {.scene = kCombatScene, .param = level, .selectDiff = difficulty, .isOpenSpecial_ = isOpenSpecial});
}

void goToDuel() {
    goThroughLoading({.scene = kChallengeScene});
}

} // namespace tarnvale
