#pragma once

#include "app/objects/gear/GemitemLayer.h"
#include "engine/ui/ImageView.h"

#include <array>

namespace tarnvale {

/// Gem composition: a tap on a tile lays one of that gem in the first free circle, a tap on a circle empties it, and
/// two or three gems that make something may be composed for coins.
class GemCompLayer : public GemHost {
public:
    static constexpr int kCircles = 3;

    void updateValue() override;
    /// The guide's hook, after the circles are filled.
    void refresh();
    void guideRefresh() override { refresh(); }

    bool dragBegan(GemData& gem, const Touch& touch) override;
    void dragMoved(GemData&, const Touch&) override {}
    void dragEnded(GemData& gem, const Touch& touch, GemitemLayer& tile) override;

    Handle<Node> gemDetails;

protected:
    void onCreate() override;

private:
    struct Circle {
        Handle<ImageView> bg;
        Handle<Sprite> view;
        GemData* gem = nullptr;
    };

    void rebuildGrid();
    void place(std::size_t index, GemData& gem);
    void empty(std::size_t index);
    void updateResult();
    void compose();

    Handle<Layout> layout_;
    std::array<Circle, kCircles> circles_;
    std::vector<Handle<GemitemLayer>> tiles_;
    GemData* result_ = nullptr;
    Handle<Sprite> resultView_;
    Handle<Label> resultText_;
    Handle<ImageView> expenseView_;
    Handle<Label> expenseText_;
    Handle<Button> compButton_;
    Handle<ImageView> outer_;
    Handle<ImageView> inner_;
};

/// The rules of composition, over everything; a tap on its close button takes it away.
class GemCompStrLayer : public Layer {
public:
    GemCompStrLayer();

protected:
    void onCreate() override;
};

} // namespace tarnvale
