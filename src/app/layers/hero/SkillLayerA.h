#pragma once

#include "app/layers/hero/SlotScreen.h"
#include "app/objects/hero/SkillHost.h"

namespace tarnvale {

class SkillObjectA;

/// The skill screen: every skill of the hero's in a list, the detail of one, and the two battle slots whose skills
/// the hero can cast in battle.
class SkillLayerA : public SlotScreen<SkillHost> {
public:
    SkillLayerA() : SlotScreen("当前元宝不足，前往商城购买") {}

    void createSkillInfo(SkillObjectA& row) override;
    void alterHeroAttribute(const SkillData& skill) override;

    /// The guide's turn.
    void refresh();

    Handle<Layout> mainLayer_;
    std::span<HeroSlot> heroButton_;

protected:
    void onCreate() override;
    void buildRows() override;

private:
    Handle<SkillObjectA> currentSkill_;
};

} // namespace tarnvale
