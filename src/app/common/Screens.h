// The screens that are opened from outside their own feature. Each feature puts its own into the registry.
#pragma once

#include "app/common/LayerObj.h"
#include "app/common/LoadingTarget.h"
#include "app/common/ScreenRegistry.h"
#include "app/configs/Guide.h"
#include "app/configs/Raffle.h"

namespace tarnvale {

class DChallengeManagerNode;
class DCombatManagerNode;
class ObserverLayer;

/// The battle's heads-up layer as the overlays over a battle see it.
class BattleHud {
public:
    /// Zooms the controls away and stops their refills; `endTask` brings them back.
    virtual void starTask() = 0;
    virtual void endTask() = 0;
    virtual bool isDuel() const = 0;

protected:
    ~BattleHud() = default;
};

/// The battle's controller as the pause overlay sees it.
class BattlePause {
public:
    virtual void pauseCombat() = 0;
    /// Goes on with the battle and its heads-up layer.
    virtual void resumeCombat() = 0;

protected:
    ~BattlePause() = default;
};

/// What a won story battle hands the chest pick.
struct StoryWin {
    DCombatManagerNode* node = nullptr; ///< The battle, which stays on the stage under the overlays.
    Amount exp = 0;                     ///< The tasks' experience, before any doubling.
    bool levelUp = false;               ///< The experience, already credited, has made a level due.
    bool doubled = false;               ///< A VIP's doubled experience was credited.
};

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
/// A battle dialogue: from the task's id, "begin" or "finish", and whom to tell with `endStory` when it is over. One
/// that has no lines for that phase tells it as it enters, and goes.
inline constexpr ScreenId<LayerObj, std::string, std::string, engine::Handle<ObserverLayer>> kStoryLayer{
    "app.layers.StoryLayer"};
/// Over the heads-up layer; `BattlePause::resumeCombat` closes it.
inline constexpr ScreenId<LayerObj, BattleHud*, BattlePause*> kPauseLayer{"app.layers.PauseLayer"};
inline constexpr ScreenId<LayerObj, StoryWin> kLotteryLayer{"app.layers.LotteryLayer"};
/// The credits, after the last level.
inline constexpr ScreenId<LayerObj> kGameEndLayer{"app.layers.GameEndLayer"};
/// The offer to revive the fallen hero, once a battle.
inline constexpr ScreenId<LayerObj, DCombatManagerNode*, BattleHud*> kResurgenceLayer{"app.layers.ResurgenceLayer"};
/// A story battle lost.
inline constexpr ScreenId<LayerObj, DCombatManagerNode*> kLoseLayerA{"app.layers.LoseLayerA"};
/// A duel won to its last stage: from the duel, the stages cleared and the coins of the run.
inline constexpr ScreenId<LayerObj, engine::Handle<DChallengeManagerNode>, int, Amount> kWinLayerChallenge{
    "app.layers.WinLayer.Challenge"};
/// A duel lost: from the duel, the stages cleared and the coins of the run.
inline constexpr ScreenId<LayerObj, engine::Handle<DChallengeManagerNode>, int, Amount> kLoseLayer{
    "app.layers.LoseLayer"};

// The hero's development.
inline constexpr ScreenId<LayerObj> kRolSettingLayer{"app.layers.RolSettingLayer"};
inline constexpr ScreenId<LayerObj> kEquipSettingLayer{"app.layers.EquipSettingLayer"};
inline constexpr ScreenId<LayerObj> kSkillLayerA{"app.layers.SkillLayerA"};
inline constexpr ScreenId<LayerObj> kCorpsLayerA{"app.layers.CorpsLayerA"};
inline constexpr ScreenId<LayerObj> kGreatSoldierLayer{"app.layers.GreatSoldierLayer"};
inline constexpr ScreenId<LayerObj> kGemSettingLayer{"app.layers.GemSettingLayer"};
inline constexpr ScreenId<LayerObj> kHandbookLayer{"app.layers.HandbookLayer"};
inline constexpr ScreenId<LayerObj> kMyStrong{"app.layers.MyStrong"};

// The shop and the rewards.
inline constexpr ScreenId<LayerObj> kStoreLayer{"app.layers.StoreLayer"};
inline constexpr ScreenId<LayerObj> kVitvlityKingLayer{"app.layers.VitvlityKingLayer"};
inline constexpr ScreenId<LayerObj> kVIP1Layer{"app.layers.VIP1Layer"};
inline constexpr ScreenId<LayerObj> kRewardsAllLayer{"app.layers.RewardsAllLayer"};
inline constexpr ScreenId<LayerObj> kTaskLayer{"app.layers.TaskLayer"};
inline constexpr ScreenId<LayerObj> kTrophyLayer{"app.layers.TrophyLayer"};
inline constexpr ScreenId<LayerObj> kMailLayer{"app.layers.MailLayer"};
/// The hub's entry popups. Each calls the hub's `refresh` as it closes.
inline constexpr ScreenId<LayerObj> kContinuousLogLayer{"app.layers.ContinuousLogLayer"};
inline constexpr ScreenId<LayerObj> kActivityLayer{"app.layers.ActivityLayer"};
inline constexpr ScreenId<LayerObj> kActivityLayer1{"app.layers.ActivityLayer1"};
inline constexpr ScreenId<LayerObj> kActivityLayer2{"app.layers.ActivityLayer2"};
inline constexpr ScreenId<LayerObj> kActivityLayer3{"app.layers.ActivityLayer3"};
inline constexpr ScreenId<LayerObj> kActivityLayer5{"app.layers.ActivityLayer5"};
inline constexpr ScreenId<LayerObj> kActivityLayer6{"app.layers.ActivityLayer6"};

// The side modes.
inline constexpr ScreenId<LayerObj> kPlantsGardenLayer{"app.layers.PlantsGardenLayer"};
inline constexpr ScreenId<LayerObj> kTrialsLayer{"app.layers.TrialsLayer"};
inline constexpr ScreenId<LayerObj> kTreasureAllLayer{"app.layers.TreasureAllLayer"};
/// From the prizes to show.
inline constexpr ScreenId<LayerObj, std::vector<RaffleRow>> kTreasureResultLayer{"app.layers.TreasureResultLayer"};

// Changing the scene, through the loading screen. From the call on, no touch reaches the scene that is leaving.
void goThroughLoading(const LoadingParams& params);
void goToHub();
void goToBattle(int level, int difficulty, bool isOpenSpecial);
void goToDuel();

} // namespace tarnvale
