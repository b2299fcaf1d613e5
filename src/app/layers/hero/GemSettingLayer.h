#pragma once

#include "app/common/LayerObj.h"
#include "app/objects/hero/GemitemLayer.h"
#include "native/db/EquipData.h"

namespace tarnvale {

/// The gem inlay: the five worn pieces, the chosen one large with its values and the gem in its socket, and the
/// gems of the bag. A gem dragged onto the socket is set, for a price by its level; a tap on the socket takes it off
/// for 10 silver and puts it back into the bag.
class GemSettingLayer : public LayerObj, public GemHost {
public:
    void updateValue() override;

    bool dragBegan(GemData& gem, const Touch& touch) override;
    void dragMoved(GemData& gem, const Touch& touch) override;
    void dragEnded(GemData& gem, const Touch& touch, GemitemLayer& tile) override;

    void setCurrentEquip(EquipData* piece);
    /// The worn piece of that kind, or null.
    static EquipData* getEquip(EquipKind kind);

protected:
    void onCreate() override;

private:
    void buildGrid();
    void askToSet(GemData& gem);
    void setGem(const std::string& gemId);
    void askToRemove();
    void showText(std::string_view text);

    Handle<Layout> layout_;
    Handle<Node> main_;
    EquipData* currentEquip = nullptr;
    Handle<Sprite> dragIcon;
    Handle<Node> gemDetails;
    std::vector<Handle<GemitemLayer>> tiles_;
    bool lessonGemShown_ = false;
    bool weaponTapped_ = false;
};

} // namespace tarnvale
