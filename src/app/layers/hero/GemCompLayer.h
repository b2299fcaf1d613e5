#pragma once

#include "app/common/LayerObj.h"
#include "app/objects/hero/GemitemLayer.h"

namespace tarnvale {

/// Gem composition: the gems of the bag, and three circles. A tapped gem goes into the first empty circle; with two
/// or three gems that make a recipe, the result and its price show, and composing turns them into it.
class GemCompLayer : public LayerObj, public GemHost {
public:
    void updateValue() override { buildGrid(); }
    /// The guide's turn, after its third tap.
    void refresh();

    bool dragBegan(GemData& gem, const Touch& touch) override;
    void dragMoved(GemData&, const Touch&) override {}
    void dragEnded(GemData& gem, const Touch& touch, GemitemLayer& tile) override;

protected:
    void onCreate() override;

private:
    void buildGrid();
    void place(int circle, GemData& gem);
    void emptyCircle(int circle);
    void updateResult();
    void compose();

    Handle<Layout> layout_;
    Handle<Node> main_;
    std::array<GemData*, 3> circles_{};
    GemData* result_ = nullptr;
    std::vector<Handle<GemitemLayer>> tiles_;
    Handle<Node> gemDetails;
};

/// The rules of composition, over the whole screen; a tap on its close button takes it away.
class GemCompStrLayer : public LayerObj {
protected:
    void onCreate() override;
};

} // namespace tarnvale
