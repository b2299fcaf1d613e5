#pragma once

#include "app/objects/gear/GearHosts.h"

namespace tarnvale {

inline constexpr std::string_view kEquipRowLayout = "resources/csb/EquipItemLayer.csb";

/// One piece of equipment in the list of the equipment screen: bought, strengthened, upgraded at once, put on or
/// dragged onto its slot from here.
class EquipitemLayer : public Layer {
public:
    /// Which of its buttons shows.
    enum class State { Owned = 1, Worn = 2, NotOwned = 3 };

    EquipitemLayer(EquipHost& screen, EquipData& equip) : screen_(&screen), equip_(&equip) {}

    /// Redraws the name, the line under it, the price and the red dots.
    void updateValue();
    void showButton(State state);
    void showSelectBg(bool selected);
    static bool isPutOn(std::string_view equipId);

    EquipKind getType() const { return equip_->getType(); }
    const std::string& getEquipId() const { return equip_->getEquipId(); }
    bool isOpen() const { return equip_->isOpen(); }
    EquipData& equip() const { return *equip_; }

    Handle<Button> putonButton;
    Handle<Node> updataButton;
    Handle<Label> nameText;

protected:
    void onCreate() override;

private:
    TitleBgLayer& frame() const;
    void buy();
    void strengthen();
    void upgradeAtOnce();
    void putOn();
    /// Shows what a strengthening did: the figures, the gains and the sparkle.
    void showStrengthened();
    void attachPictureDrag();

    EquipHost* screen_;
    EquipData* equip_;
    Handle<Sprite> itembg_;
    Handle<Sprite> itemselectbg_;
    Handle<Sprite> itemselectbg2_;
    Handle<Sprite> imageView_;
    Handle<Label> propertyText_;
    Handle<Button> updata2_;
    Handle<Button> buyPrice_;
    Handle<Button> autoUpgrade_;
    Handle<Sprite> having_;
    Handle<Button> buyButton_;
};

} // namespace tarnvale
