#pragma once

#include "app/objects/gear/GearHosts.h"

namespace tarnvale {

/// One gem held, with its count, in the grid of the gem screens. Holding it tells of the gem; its screen decides what
/// a drag or a release does.
class GemitemLayer : public Layer {
public:
    static constexpr Size kSize{90, 90};

    GemitemLayer(GemHost& host, GemData& gem) : host_(&host), gem_(&gem) {}

    void updateValue();
    /// Never below none.
    void gemNumSub(Amount count);
    /// With a sparkle.
    void gemNumAdd(Amount count);

    const std::string& getId() const { return gem_->getId(); }
    Amount getNum() const { return gem_->getNum(); }
    GemData& gem() const { return *gem_; }

protected:
    void onCreate() override;

private:
    GemHost* host_;
    GemData* gem_;
    Handle<Sprite> frame_;
    Handle<Sprite> gemView_;
    Handle<Label> numText_;
    Handle<Sprite> reddot_;
};

/// What a gem is and does, beside the finger that holds it. It takes no touches.
class GemDetailsLayer : public Layer {
public:
    /// `point` is on the screen.
    GemDetailsLayer& setParams(const GemData& gem, Vec2 point);

protected:
    void onCreate() override;

private:
    Handle<Layout> layout_;
};

/// The level's word, "低级" to "超级", or nothing outside 1 to 5.
std::optional<std::string_view> gemLevelWord(int level);
/// What a gem adds, as the tooltip says it.
std::optional<std::string> gemEffectText(const GemData& gem);

/// Where the tiles stand in the grid: four to a row, four rows in view, and beyond sixteen gems room for more rows.
struct GemGridPlan {
    Size content;
    /// The lower left corner of tile `index`, from 1.
    Vec2 place(int index) const;

    Size view;
    int extraRows = 0;
};
GemGridPlan planGemGrid(Size view, int gems);

/// How a tile tells its count: in full below ten thousand, else in 万 to one place, so that it fits the tile.
std::string gemCountText(Amount count);

/// Fills the grid with a tile for each gem, in order, and sets its scroll bar. Without a gem the bar gives way to
/// `emptyWord`.
std::vector<Handle<GemitemLayer>> fillGemGrid(GemHost& host, ScrollView& view, Node& track, Node& bar, Node& emptyWord,
                                              const std::vector<GemData*>& gems);

} // namespace tarnvale
