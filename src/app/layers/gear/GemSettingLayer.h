#pragma once

#include "app/objects/gear/GemitemLayer.h"
#include "engine/ui/ImageView.h"

#include <array>

namespace tarnvale {

/// The gem inlay: a worn piece is chosen by its slot, a gem dragged onto its socket is set for coins or silver, and a
/// tap on the socket takes the gem back into the bag for 10 silver.
class GemSettingLayer : public GemHost {
public:
    void updateValue() override;
    bool dragBegan(GemData& gem, const Touch& touch) override;
    void dragMoved(GemData& gem, const Touch& touch) override;
    void dragEnded(GemData& gem, const Touch& touch, GemitemLayer& tile) override;

    /// Chooses and shows the piece, or shows none.
    void setCurrentEquip(EquipData* equip);
    /// The worn piece of the kind.
    static EquipData* getEquip(EquipKind kind);
    /// A toast over the frame.
    void showText(std::string_view text);

    Handle<Node> gemDetails;

protected:
    void onCreate() override;

private:
    void rebuildGrid();
    void askToSet(GemData& gem);
    void setGem(GemData& gem);
    void askToRemove();

    Handle<Layout> layout_;
    Handle<Node> main_;
    std::array<Handle<ImageView>, 5> slots_;
    Handle<Sprite> hole_;
    Handle<Sprite> gemSprite_;
    Handle<ImageView> bigPicture_;
    Handle<Sprite> title_;
    std::vector<Handle<GemitemLayer>> tiles_;
    Handle<Sprite> dragIcon_;
    EquipData* currentEquip_ = nullptr;
    bool lessonGemShown_ = false;
    bool weaponTapped_ = false;
};

} // namespace tarnvale
