#pragma once

#include "app/common/LayerObj.h"
#include "app/objects/hero/SkillHost.h"

namespace tarnvale {

class SkillObjectA;

/// The skill screen: every skill of the hero's in a list, the detail of one, and the two battle slots whose skills
/// the hero can cast in battle.
class SkillLayerA : public LayerObj, public SkillHost {
public:
    void createSkillInfo(SkillObjectA& row) override;
    void alterHeroAttribute(const SkillData& skill) override;
    void prompt() override;
    SlotRack& slots() override { return *rack_; }
    TitleBgLayer& hostFrame() const override { return frame(); }
    Node& dragLayer() override { return *this; }
    Handle<Node> rowWindow() const override { return list_; }

    /// The guide's turn.
    void refresh();

    Handle<Layout> mainLayer_;
    std::span<HeroSlot> heroButton_;

protected:
    void onCreate() override;

private:
    void onSlotTapped(int slot);

    std::unique_ptr<SlotRack> rack_;
    Handle<ListView> list_;
    Handle<SkillObjectA> currentSkill_;
};

} // namespace tarnvale
