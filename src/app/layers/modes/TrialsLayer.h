#pragma once

#include "app/common/LayerObj.h"
#include "app/common/ObserverLayer.h"
#include "app/objects/modes/TrialsObject.h"
#include "engine/scene/BitmapLabel.h"

namespace tarnvale {

/// The trials: animals are thrown up from behind the ground, a tap fells one, and each that falls back unhit costs a
/// feather. The run ends with the last feather or a tapped devil; the summary then banks the points.
class TrialsLayer : public LayerObj, public ObserverLayer {
public:
    static constexpr int kFeathers = 8;
    static constexpr int kAnimalKeys = 40;
    static constexpr double kRunClock = 180;

    void ListenEvent(Observer id, const std::any& payload) override;
    void changeScene();

    int feathersLeft() const { return remainHp_; }
    double clock() const { return remainTime_; }
    int liveAnimals() const { return int(animalList_.size()); }

protected:
    void onEnter() override;
    void onExit() override;

private:
    void showStartPanel();
    void startCountdown();
    void beginRun();
    void update(double dt);
    void spawn();
    void removeAnimal(int key, std::optional<std::string> monsterId, bool silent);
    void kill(int key, const std::string& monsterId);
    void escape(int key);
    void amulet();
    void blood(int key);
    void bubble(int key);
    void endRun();
    void exchangeNow(Amount points);
    void addClockAndFeathers();
    void redrawClock();
    void setClockRed(bool red);

    int remainHp_ = kFeathers;
    int sumHp_ = kFeathers;
    double remainTime_ = kRunClock;
    double countTime_ = 0;
    bool recoverSpeed_ = false;
    bool timeChangeState_ = false;
    bool summaryFlag_ = false;
    bool running_ = false;
    std::map<int, Handle<TrialsObject>> animalList_;
    std::vector<int> remainAnimalKey;
    std::vector<std::pair<float, int>> bornPosY_; ///< With the z order of an animal born there.
    std::vector<std::pair<float, int>> deadPosY_; ///< With the z order it takes after its apex.
    std::map<std::string, Handle<Sprite>> featherList_;
    KillTally killMonsterDataList_;
    Amount sumScoreNum_ = 0;
    std::vector<std::string> limitMonsterList_;

    Handle<Layout> layout_;
    Handle<Node> mainNode_;
    Handle<Node> hud_;
    Handle<Sprite> clockPoint_;
    Handle<BitmapLabel> minutes_;
    Handle<BitmapLabel> seconds_;
    Handle<LayerObj> summary_;
};

} // namespace tarnvale
