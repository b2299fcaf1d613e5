// The screens that are opened from outside their own feature. Each feature puts its own into the registry.
#pragma once

#include "app/common/LayerObj.h"
#include "app/common/LoadingTarget.h"
#include "app/common/ScreenRegistry.h"
#include "app/configs/Guide.h"
#include "app/configs/Levels.h"
#include "app/configs/Raffle.h"
#include "app/configs/Story.h"

namespace tarnvale {

class DChallengeManagerNode;
class DCombatManagerNode;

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
/// The story of a level, from its id; its level page then opens on the node given, in a new frame unless it is one.
inline constexpr ScreenId<LayerObj, std::string, engine::Handle<engine::Node>> kDiary4Layer{"app.layers.Diary4Layer"};
/// The close of chapter two, and then the way home.
inline constexpr ScreenId<LayerObj, std::string, engine::Handle<engine::Node>> kDiary6Layer{"app.layers.Diary6Layer"};

// The battle.
/// A task's dialogue, over the battlefield. It tells its observers `endStory` as it goes.
inline constexpr ScreenId<LayerObj, StoryCue> kStoryLayer{"app.layers.StoryLayer"};
/// Over the HUD, from the HUD's `challenge_`, which is set in the duel.
inline constexpr ScreenId<LayerObj, std::optional<int>> kPauseLayer{"app.layers.PauseLayer"};
/// The chests after a won story battle: from the tasks' experience, whether the hero levelled up, the battle, and
/// whether the VIP rule doubled the experience. It leads on to the level-up screen or the victory screen.
inline constexpr ScreenId<LayerObj, Amount, bool, Handle<DCombatManagerNode>, bool> kLotteryLayer{
    "app.layers.LotteryLayer"};
/// The victory screen of a story battle, the same arguments after the battle.
inline constexpr ScreenId<LayerObj, Handle<DCombatManagerNode>, bool> kWinLayer{"app.layers.WinLayer"};
/// The victory screen after the duel's last stage: from the stages cleared and the coins of the run.
inline constexpr ScreenId<LayerObj, Handle<DChallengeManagerNode>, int, Amount> kWinLayerChallenge{
    "app.layers.WinLayer.Challenge"};
/// The credits, after the last level.
inline constexpr ScreenId<LayerObj> kGameEndLayer{"app.layers.GameEndLayer"};
/// The paid revive, from the battle and what resumes its controls.
inline constexpr ScreenId<LayerObj, Handle<DCombatManagerNode>, std::function<void()>> kResurgenceLayer{
    "app.layers.ResurgenceLayer"};
/// A lost story battle.
inline constexpr ScreenId<LayerObj, Handle<DCombatManagerNode>> kLoseLayerA{"app.layers.LoseLayerA"};
/// A lost duel: from the stages cleared and the coins of the run.
inline constexpr ScreenId<LayerObj, Handle<DChallengeManagerNode>, int, Amount> kLoseLayer{"app.layers.LoseLayer"};

// The hero's development.
inline constexpr ScreenId<LayerObj> kRolSettingLayer{"app.layers.RolSettingLayer"};
inline constexpr ScreenId<LayerObj> kEquipSettingLayer{"app.layers.EquipSettingLayer"};
inline constexpr ScreenId<LayerObj> kSkillLayerA{"app.layers.SkillLayerA"};
inline constexpr ScreenId<LayerObj> kCorpsLayerA{"app.layers.CorpsLayerA"};
inline constexpr ScreenId<LayerObj> kGreatSoldierLayer{"app.layers.GreatSoldierLayer"};
inline constexpr ScreenId<LayerObj> kGemSettingLayer{"app.layers.GemSettingLayer"};
inline constexpr ScreenId<LayerObj> kGemCompLayer{"app.layers.GemCompLayer"};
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
