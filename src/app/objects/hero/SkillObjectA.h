#pragma once

#include "app/objects/hero/SkillHost.h"
#include "app/objects/hero/SlotCard.h"

namespace tarnvale {

/// One skill in the skill screen's list: its icon, name and level, and what can be done with it at once: buy it,
/// raise it a level, raise it to the top by the paid one-tap upgrade, and carry it into a battle slot by a tap or by
/// dragging its icon. A tap on the row shows the skill in the screen's detail.
class SkillObjectA : public SlotCard {
public:
    static constexpr Size kSize{480, 130};

    SkillObjectA(SkillData& skill, SkillHost& host) : SlotCard(host), attribute_(&skill), host_(&host) {}

    /// Redraws the level and the prices.
    void updateLevel();
    /// Marks the row whose skill the detail shows.
    void showChosen(bool chosen) { bg2_->setVisible(chosen); }

    SkillData* attribute_;
    Handle<Button> put_;
    Handle<Button> upgrade_;
    Handle<Button> autoUpgrade;
    Handle<Sprite> bg2_;

protected:
    void onCreate() override;
    std::string slotId() const override { return attribute_->getSkillId(); }
    bool owned() const override { return attribute_->isOpen(); }
    bool belowTop() const override { return attribute_->getSkillLevel() < kMaxSkillLevel; }
    std::string_view slottedLook() const override { return "UI_listitemselectbg.png"; }
    void showOneKey(bool shown) override { autoUpgrade->setVisible(shown); }

private:
    void buy();
    void raise();
    void raiseToTop();
    void carry();
    bool onAButton(Vec2 screen) const;

    SkillHost* host_;
    Handle<Button> buy_;
    Handle<Label> level_;
};

} // namespace tarnvale
