#pragma once

#include "app/common/LayerObj.h"
#include "app/objects/hero/EquipHost.h"

namespace tarnvale {

/// The equipment screen: the five pieces the hero wears, every piece of the game in a list, and the values of one
/// piece with what the gem in its socket adds. A piece is put on by its row's button or by dragging its picture onto
/// the slot of its kind, and taken off by a tap on its slot.
class EquipSettingLayer : public LayerObj, public EquipHost {
public:
    /// Every slot opens the same screen.
    EquipSettingLayer& setIndex(int) { return *this; }

    void updateValue() override { updateValue(nullptr); }
    /// Shows `piece` in the stats panel, or the first of the list.
    void updateValue(EquipData* piece);

    void showValue(EquipData& piece) override;
    void putonEquip(EquipData& piece) override;
    void refreshAll() override;
    void showText(EquipitemLayer& row) override;
    bool dragBegan(EquipData& piece, const Touch& touch) override;
    void dragMoved(EquipData& piece, const Touch& touch) override;
    void dragEnded(EquipData& piece, const Touch& touch, EquipitemLayer& row) override;
    TitleBgLayer& hostFrame() const override { return frame(); }
    Handle<Node> rowWindow() const override { return list_; }

protected:
    void onCreate() override;
    void onEnter() override;

private:
    Handle<Sprite> slot(EquipKind kind) const;
    void showWorn(const EquipData& piece);
    /// Every row of this kind but the worn one shows its put-on or its buy button.
    void releaseRows(EquipKind kind, const EquipData* except);
    void takeOff(EquipKind kind);
    void checkGuide();

    Handle<Layout> layout_;
    std::array<Handle<Sprite>, 5> slots_;
    Handle<ListView> list_;
    std::vector<Handle<EquipitemLayer>> rows_;
    Handle<Sprite> drag_;
    bool firstWorn_ = false;
    bool secondWorn_ = false;
};

} // namespace tarnvale
