// The screens that are opened from outside their own feature. Each feature puts its own into the registry.
#pragma once

#include "app/common/LayerObj.h"
#include "app/common/LoadingTarget.h"
#include "app/common/ScreenRegistry.h"
#include "app/configs/Guide.h"
#include "app/configs/Raffle.h"

namespace tarnvale {

/// Where the loading screen leads, and with what.
struct LoadingParams {
    std::optional<ScreenId<LoadingTarget>> scene; ///< Without one, it only tells its observers when the time is up.
    std::optional<int> param;                     ///< The level of a story battle.
    std::optional<int> selectDiff;
    bool isOpenSpecial_ = false; ///< The general has been fed, and may strike.
    Seconds time = 2s;           ///< The least time for which it stays up.
};

// The scenes.
inline constexpr ScreenId<ViewBase, LoadingParams> kLoadingScene{"app.views.LoadingScene"};
inline constexpr ScreenId<LoadingTarget> kGameMainScene{"app.views.GameMainScene"};
inline constexpr ScreenId<LoadingTarget> kCombatScene{"app.views.CombatScene"};
inline constexpr ScreenId<LoadingTarget> kChallengeScene{"app.views.ChallengeScene"};

// The opening story and the guide.
inline constexpr ScreenId<LayerObj> kLoginTalkLayer{"app.layers.LoginTalkLayer"};
/// From the step, and whether it stands over a battle.
inline constexpr ScreenId<Layer, GuideStep, bool> kNewbieGuideLayer{"app.layers.NewbieGuideLayer"};

// The hub's own pages.
inline constexpr ScreenId<LayerObj> kSettingsLayer{"app.layers.SettingsLayer"};

// The diary.
inline constexpr ScreenId<LayerObj> kDiaryLayer{"app.layers.DiaryLayer"};

// The battle.

// The hero's development.

// The shop and the rewards.
inline constexpr ScreenId<LayerObj> kStoreLayer{"app.layers.StoreLayer"};
inline constexpr ScreenId<LayerObj> kVitvlityKingLayer{"app.layers.VitvlityKingLayer"};
inline constexpr ScreenId<LayerObj> kVIP1Layer{"app.layers.VIP1Layer"};
inline constexpr ScreenId<LayerObj> kTaskLayer{"app.layers.TaskLayer"};

// The side modes.
inline constexpr ScreenId<LayerObj> kPlantsGardenLayer{"app.layers.PlantsGardenLayer"};
inline constexpr ScreenId<LayerObj> kTrialsLayer{"app.layers.TrialsLayer"};
/// From the prizes to show.
inline constexpr ScreenId<LayerObj, std::vector<RaffleRow>> kTreasureResultLayer{"app.layers.TreasureResultLayer"};

// Changing the scene, through the loading screen. From the call on, no touch reaches the scene that is leaving.
void goThroughLoading(const LoadingParams& params);
void goToHub();
void goToBattle(int level, int difficulty, bool isOpenSpecial);
void goToDuel();

} // namespace tarnvale
