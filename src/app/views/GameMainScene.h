#pragma once

#include "app/common/GuideHost.h"
#include "app/common/Hub.h"
#include "app/common/LoadingTarget.h"
#include "app/common/Screens.h"
#include "app/layers/hub/HubClocks.h"
#include "app/layers/hub/TownTalk.h"
#include "app/objects/hub/HubGeneral.h"
#include "app/objects/hub/HubHero.h"
#include "app/objects/hub/HubTroop.h"
#include "app/objects/hub/PlayerCard.h"

namespace tarnvale {

/// The hero's camp, which the player comes home to: every other screen is one of its buildings, things or people.
/// A new one is built for each visit.
class GameMainScene : public LoadingTarget, public Hub, public GuideHost {
public:
    static constexpr std::string_view RESOURCE_FILENAME = "resources/csb/GameMainScene.csb";

    GameMainScene() : LoadingTarget(RESOURCE_FILENAME) {}

    void updateValue() override;
    void refresh() override;
    void addHero() override { hero_->dress(); }
    void addSoldier() override { soldierOff = troop_->stand(); }
    void fistCreateSoldier() override;
    void changeGreatSoldier(std::optional<std::string> generalId) override;
    void setBattleSoldierId(std::string generalId) override { battleSoldierID_ = std::move(generalId); }
    void heroPose() override;
    void mailAction() override { showMailDot(true); }
    void openShop() override { openInFrame(kStoreLayer); }
    void openPlant() override { openInFrame(kPlantsGardenLayer); }

protected:
    void loadPng() override { loadOpaquePicture(kHubBackground); }
    void onCreate() override;
    void onEnter() override;
    void onExit() override;

private:
    void addFigures();
    void addGreatSoldier();
    void addEntries();
    /// Makes a node of the layout a button, which the guide knows by the same name.
    void addEntry(std::string_view name, PressScale pressScale, std::function<void()> open);
    void openInFrame(ScreenId<LayerObj> page);
    /// Returns whether there is such a screen.
    bool openOver(ScreenId<LayerObj> overlay);
    void showMailDot(bool lit);
    void showEntryPopups();

    void update(Seconds elapsed);
    void greatSoldierTalkSum();
    void greatSoldierGoIntoBattle(std::string_view generalId);
    void createGreatSoldierTalk(std::optional<std::string> text);

    Handle<Layout> mainLayer;
    std::optional<PlayerCard> card_;
    Handle<HubHero> hero_;
    Handle<HubTroop> troop_;
    Handle<HubGeneral> general_;
    std::optional<std::string> greatSoldierID_;  ///< The general who is here, or on his way.
    std::optional<std::string> battleSoldierID_; ///< The one who waits for the frame to close.
    TownTalk talk_;
    HubClocks clocks_;
};

} // namespace tarnvale
