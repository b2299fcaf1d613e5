#pragma once

#include "app/common/LayerObj.h"
#include "app/common/ObserverLayer.h"
#include "app/configs/Story.h"
#include "app/layers/battle/MapCamera.h"

#include <map>

namespace tarnvale {

class CombatLayer;
class CombatUiLayer;
class CombatEvent;
struct ObstacleRecord;
struct ObstacleDrop;
class ObstacleItem;

/// The layout of the battlefield that a level is fought on.
std::string mapLayoutOf(int level);

/// A story battle's field: the map and its weather, the two gates in their stages, the obstacles, the camera that
/// follows the hero, the foreground that passes faster, the shaking of what is hit and the debris of the gates. It
/// makes the battle's controller and its heads-up layer.
class MapScene : public LayerObj, public ObserverLayer {
public:
    static constexpr Seconds kShakeLeg{0.015};
    static constexpr float kShakeDistance = 30;
    static constexpr Seconds kGateBarTime{3.0};

    /// Level 0 stands for a missing one, and gives level 1.
    MapScene(int level, int difficulty, bool isOpenSpecial);

    /// How far behind the hero the camera follows.
    static constexpr float kCameraLag = 0.1f;

    /// The hero is now at `heroX`: the camera goes there at once the first time, then follows him smoothly.
    void MoveLayer(float heroX);
    void ListenEvent(Observer id, const std::any& payload) override;

    Size getWH() const;

    struct Bar {
        Handle<Node> barNode;
        Seconds time{0};
    };
    struct Gates {
        std::array<Handle<Node>, 4> halves; ///< Left whole, left damaged, right whole, right damaged.
        Bar bar;
    };

    Handle<Layout> map() const { return map_; }
    Handle<CombatLayer> combatLayer() const { return CombatLayer_; }
    Handle<CombatUiLayer> combatUiLayer() const { return combatUiLayer_; }
    const Gates& gates(std::string_view side) const { return gatesList_.at(std::string(side)); }
    MoveDir direction() const { return direction_; }
    Handle<Node> obstacleView(int index) const;
    std::optional<int> friGateIndex() const { return friGateIndex_; }
    std::optional<int> enemyGateIndex() const { return enemyGateIndex_; }

    /// Shakes `node` by 30 units and back, unless `tag` is still shaking.
    void shakeScreen(Node& node, const std::string& tag, Seconds leg = kShakeLeg);

protected:
    void onEnter() override;

private:
    void addParticle();
    void barrierSort();
    void createGates();
    void setBarriersData(const ObstacleRecord& record);
    void setCity(const ObstacleRecord& record);
    void setRailings(const ObstacleRecord& record);
    void setClamp(const ObstacleRecord& record);
    void changeGate(const CombatEvent& event);
    void changeObstacle(const CombatEvent& event);
    void setObstacleDrop(const ObstacleDrop& drop);
    void seeBar(const std::string& side, std::optional<float> percent);
    void updateBar(Seconds elapsed);
    void followHero(Seconds elapsed);
    void placeCamera(float mapX, MoveDir direction);
    void destoryBuild(Gates& gates, int stage, float percent);
    void dropStone(const std::string& side, Node& half);
    void startStory(const StoryCue& cue);
    float heroY() const;
    void place(Node& view, const Rect& rect, ObstacleItem& item);

    int level_;
    int difficulty_;
    bool isOpenSpecial_;
    Handle<Node> shaker_;
    Handle<Layout> map_;
    Handle<Node> gateLayer_;
    std::map<std::string, Gates> gatesList_;
    std::optional<int> friGateIndex_;
    std::optional<int> enemyGateIndex_;
    std::map<int, Handle<Node>> ObstacleList_;
    std::map<int, bool> ObstacleTag_;
    MoveDir direction_ = MoveDir::None;
    std::optional<float> heroX_;
    float cameraSpeed_ = 0;
    std::vector<CircleMove> circleMoveList_;
    bool combat_shake_ = true;
    bool friend_shake_ = true;
    bool enemy_shake_ = true;
    int shake_num_ = 1;
    Handle<CombatLayer> CombatLayer_;
    Handle<CombatUiLayer> combatUiLayer_;
};

} // namespace tarnvale
