#pragma once

#include "app/objects/hero/CorpsCard.h"

namespace tarnvale {

/// One troop in the troop screen's list: its icon, name and level, and what can be done with it at once: buy it,
/// strengthen it, raise it to the top by the paid one-tap upgrade, mutate it, and put it into a battle slot by a tap
/// or by dragging its icon. A tap on the row opens the troop's detail panel.
class CorpsObjectA : public CorpsCard {
public:
    static constexpr Size kSize{480, 130};

    CorpsObjectA(SoldierData& troop, CorpsHost& host) : CorpsCard(troop, host) {}

    /// Redraws the level, the prices and which buttons show.
    void updateLevel();
    void redrawAfterMutation() override;

    Handle<Button> autoUpgrade;
    Handle<Button> upgrade_;
    Handle<Button> put_;

protected:
    void onCreate() override;
    std::string_view slottedLook() const override { return "UI_listitemselectbg.png"; }
    void showOneKey(bool shown) override { autoUpgrade->setVisible(shown); }

private:
    /// The state of the strengthen and mutation buttons after a mutation.
    void refresh();
    void openCorpsEvent();
    void upgradeCorps();
    void completelyUpgrade();
    bool onAButton(Vec2 screen) const;

    Handle<Label> name_;
    Handle<Label> level_;
    Handle<Button> mutate_;
    Handle<Button> buy_;
};

} // namespace tarnvale
