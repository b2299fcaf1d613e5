#pragma once

#include "native/battle/view/Figure.h"
#include "native/battle/view/LifeBar.h"
#include "native/battle/view/Scenery.h"

namespace tarnvale::battle {

/// All that is seen of one unit: its figure, its shadow, its life bar and the signs of its statuses.
class UnitView : public engine::Node {
public:
    static constexpr std::string_view kShadow = "battle_shadow.png";
    static constexpr std::string_view kAllyFlag = "battle_ally_flag.png";

    UnitView(const Unit& unit, std::string_view skeleton, Scenery& scenery);

    /// Shows the unit as it is `blend` of the way through the last step.
    void follow(float blend, bool cheering);

    Figure& figure() { return *figure_; }
    /// Shows or hides all of it: the figure with its signs, the shadow and the life bar.
    void setShown(bool shown);
    /// The top of its head, over its feet.
    float stature() const { return stature_; }
    /// The stature against that of a usual figure, for which the effects are drawn.
    float size() const;
    /// The sign that it is about to strike, which goes when it falls.
    void warnWith(engine::Handle<Effect> sign) { warning_ = std::move(sign); }

private:
    void onExit() override;
    void showMove();
    void showStatuses();
    void showSign(engine::Handle<Effect>& sign, bool wanted, const EffectRow& row);
    float presence() const;

    const Unit& unit_;
    Scenery& scenery_;
    float size_;
    float stature_ = 0;
    engine::Handle<engine::Node> body_; ///< what is mirrored when the unit turns
    engine::Handle<Figure> figure_;
    engine::Handle<engine::Sprite> shadow_; ///< on the scenery's ground, under every figure
    engine::Handle<LifeBar> bar_;
    engine::Handle<engine::Sprite> flag_; ///< on the back of the player's troops
    std::string_view back_;               ///< the bone that carries it
    engine::Handle<Effect> moveEffect_;
    engine::Handle<Effect> warning_;
    bool moveEffectKeepsTime_ = false;
    int performance_ = 0;
    std::array<engine::Handle<Effect>, kStatusCount> statusSigns_;
    engine::Handle<Effect> rageSign_;
};

} // namespace tarnvale::battle
