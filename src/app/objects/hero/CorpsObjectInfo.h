#pragma once

#include "app/objects/hero/CorpsCard.h"

namespace tarnvale {

class CorpsObjectA;

/// A troop at length, in place of the troop list: its seven values and what the handbook tells of it, and the
/// row's actions, each of which asks first. A tap anywhere but on its icon and buttons brings the list back.
class CorpsObjectInfo : public CorpsCard {
public:
    CorpsObjectInfo(CorpsObjectA& row, CorpsHost& host);

    /// Draws the values, the level and the buttons from the record.
    void refresh();
    void redrawAfterMutation() override;
    /// Draws it all again from the save, its slot too, as when it was made.
    void redraw();

protected:
    void onCreate() override;
    void onEnter() override;
    std::string_view slottedLook() const override { return "UI_listitemselectbg2.png"; }

private:
    void askToStrengthen();
    void askToBuy();
    bool onAButton(Vec2 screen) const;

    Handle<Layout> layout_;
    Handle<Button> upgrade_;
    Handle<Button> mutate_;
    Handle<Button> frameButton_;
    Handle<Node> cover_;
};

} // namespace tarnvale
