#pragma once

#include "app/objects/gear/EquipitemLayer.h"
#include "engine/ui/ImageView.h"

#include <array>

namespace tarnvale {

/// The equipment screen: the five pieces that the hero wears, every piece of the game in a list, and the figures of
/// one piece with what its gem adds. A piece is put on from its row or dragged onto its slot, and taken off by a tap on
/// the slot.
class EquipSettingLayer : public EquipHost {
public:
    /// Every slot opens the same screen.
    EquipSettingLayer& setIndex(int) { return *this; }

    void updateValue() override { updateValue(nullptr); }
    /// Shows the piece in the stats panel, or the first of the list.
    void updateValue(EquipData* equip);

    void showValue(EquipData& equip) override;
    void putonEquip(EquipData& equip) override;
    void refreshAll() override;
    void showText(EquipitemLayer& row) override;
    bool dragBegan(EquipData& equip, const Touch& touch) override;
    void dragMoved(EquipData& equip, const Touch& touch) override;
    void dragEnded(EquipData& equip, const Touch& touch, EquipitemLayer& row) override;

protected:
    void onCreate() override;

private:
    Handle<ImageView> slot(EquipKind kind) const { return slots_.at(std::size_t(kind) - 1); }
    void showInSlot(const EquipData& equip);
    void takeOff(EquipKind kind);
    /// Every other row of the kind shows its put-on or buy button again.
    void resetRowsOfKind(EquipKind kind, const EquipData* except);
    void buildList();
    void checkGuide();

    Handle<Layout> layout_;
    std::array<Handle<ImageView>, 5> slots_;
    Handle<ListView> list_;
    std::vector<Handle<EquipitemLayer>> rows_;
    Handle<Sprite> dragPicture_;
    /// The floating gains still rising.
    std::vector<Handle<Node>> gains_;
    bool firstWornAtCreation_ = false;
    bool secondWornAtCreation_ = false;
    bool guideChecked_ = false;
};

} // namespace tarnvale
