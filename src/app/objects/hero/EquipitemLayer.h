#pragma once

#include "app/objects/hero/EquipHost.h"

namespace tarnvale {

/// One piece of equipment in the equipment screen's list: its picture, name and level, what the next level costs,
/// and the button of its state: buy it, put it on, or raise it to the top by the paid one-tap upgrade. Its picture
/// can be dragged onto the slot of its kind; a tap on the row shows it in the stats panel.
class EquipitemLayer : public Node {
public:
    static constexpr Size kSize{480, 130};

    enum class State { Owned = 1, Worn = 2, NotOwned = 3 };

    EquipitemLayer(EquipHost& host, EquipData& piece) : host_(&host), piece_(&piece) {}

    /// Redraws the name, the property line, the price and the red dots.
    void updateValue();
    void showButton(State state);
    void showSelectBg(bool shown);
    static bool isPutOn(std::string_view equipId) { return player().wears(equipId); }

    EquipKind getType() const { return piece_->getType(); }
    const std::string& getEquipId() const { return piece_->getEquipId(); }
    bool isOpen() const { return piece_->isOpen(); }
    EquipData& piece() const { return *piece_; }
    Node& nameText() const { return *nameText_; }

    Handle<Button> putonButton;
    Handle<Node> updataButton;

protected:
    void onCreate() override;

private:
    /// What the next level costs, and whether the hero's level allows the usual price.
    Price strengthenPrice() const;
    void buy();
    void strengthen();
    void raiseToTop();
    void putOn();
    void celebrate();
    TitleBgLayer& frame() const { return host_->hostFrame(); }

    EquipHost* host_;
    EquipData* piece_;
    Handle<Layout> layout_;
    Handle<Label> nameText_;
    Handle<Button> autoUpgrade_;
    Handle<Button> buyButton_;
    Handle<Node> having_;
    Handle<Node> strengthenPrice_;
    Handle<Node> buyPrice_;
    Handle<Sprite> picture_;
};

} // namespace tarnvale
