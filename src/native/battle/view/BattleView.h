#pragma once

#include "engine/render/SheetAtlas.h"
#include "native/battle/model/Battle.h"
#include "native/battle/view/DangerMarks.h"
#include "native/battle/view/Missiles.h"
#include "native/battle/view/Numbers.h"
#include "native/battle/view/UnitView.h"

namespace tarnvale::battle {

/// Draws a battle. It only reads the model: what lasts from its state, what happens in an instant from its cues.
class BattleView : public engine::Node {
public:
    /// Gives the path of the skeleton that a fighter is drawn with.
    using Wardrobe = std::function<std::string(const Fighter&)>;

    /// The pictures that it shows besides its figures and their effects.
    static constexpr std::array<std::string_view, 2> kPictures{UnitView::kShadow, "battle_onward.png"};

    /// The battle and the looks must outlive the view.
    BattleView(const Battle& battle, const Looks& looks, Wardrobe wardrobe);

    /// Shows the battle as it is `blend` of the way through its last step, and plays the cues since the last frame.
    void show(float blend, std::span<const Cue> cues = {});
    void setPaused(bool paused);

    UnitView& heroView() { return *units_.find(battle_.hero().id); }
    Figure& heroFigure() { return heroView().figure(); }
    const DangerMarks& dangerMarks() const { return *marks_; }

private:
    void showUnits(float blend);
    void showBirds(float blend);
    void showTheWay();
    void play(const Cue& cue);

    const Battle& battle_;
    Wardrobe wardrobe_;
    /// The figures and effects of the fight share pages, so that a crowd of many kinds draws in few batches.
    engine::SheetAtlas atlas_;
    engine::Handle<Scenery> scenery_;
    engine::Handle<DangerMarks> marks_;
    engine::Handle<engine::Node> signpost_;
    engine::Handle<Numbers> numbers_ = scenery_->signs().add<Numbers>();
    engine::Handle<engine::Node> cutIn_;
    NodesById<UnitView> units_;
    NodesById<engine::Skeleton> birds_;
    Missiles missiles_{*scenery_};
};

} // namespace tarnvale::battle
