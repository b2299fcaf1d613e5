#pragma once

#include "app/common/Toast.h"
#include "app/layers/hero/SlotScreen.h"
#include "app/objects/hero/CorpsHost.h"

namespace tarnvale {

class CorpsObjectInfo;

/// The troop screen: every troop family in a list, the three battle slots that decide which troops the hero takes
/// into battle, and the figure of one troop. A tap on a row shows that troop at length in place of the list.
class CorpsLayerA : public SlotScreen<CorpsHost> {
public:
    CorpsLayerA() : SlotScreen("当前余额不足，前往商城购买") {}

    void createCorpsInfo(CorpsObjectA& row) override;
    void removeCorpsInfo() override;
    void createCorpsAnimation(const SoldierData& troop) override;
    void createFirstAnimation(const SoldierData& troop) override;
    void showText(std::string_view text) override;

    /// The guide's turn.
    void refresh();

    Handle<Layout> mainLayer_;
    std::span<HeroSlot> heroButton_;
    Handle<Node> spine_;

protected:
    void onCreate() override;
    void buildRows() override;

private:
    Handle<Node> spinePlace_;
    Handle<Toast> toast_;
    Handle<CorpsObjectInfo> info_;
    Vec2 infoPosition_;
    std::optional<Vec2> listPosition_;
};

} // namespace tarnvale
