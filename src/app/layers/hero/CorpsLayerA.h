#pragma once

#include "app/common/LayerObj.h"
#include "app/objects/hero/CorpsHost.h"

namespace tarnvale {

class CorpsObjectInfo;

/// The troop screen: every troop family in a list, the three battle slots that decide which troops the hero takes
/// into battle, and the figure of one troop. A tap on a row shows that troop at length in place of the list.
class CorpsLayerA : public LayerObj, public CorpsHost {
public:
    void createCorpsInfo(CorpsObjectA& row) override;
    void removeCorpsInfo() override;
    void createCorpsAnimation(const SoldierData& troop) override;
    void createFirstAnimation(const SoldierData& troop) override;
    void prompt() override;
    void showText(std::string_view text) override;
    SlotRack& slots() override { return *rack_; }
    TitleBgLayer& hostFrame() const override { return frame(); }
    Node& dragLayer() override { return *this; }
    Handle<Node> rowWindow() const override { return list_; }

    /// The guide's turn.
    void refresh();

    Handle<Layout> mainLayer_;
    std::span<HeroSlot> heroButton_;
    Handle<Node> spine_;

protected:
    void onCreate() override;

private:
    void initializeCorpsList();
    void onSlotTapped(int slot);

    std::unique_ptr<SlotRack> rack_;
    Handle<ListView> list_;
    Handle<Node> spinePlace_;
    Handle<CorpsObjectInfo> info_;
    Vec2 infoPosition_;
    std::optional<Vec2> listPosition_;
};

} // namespace tarnvale
