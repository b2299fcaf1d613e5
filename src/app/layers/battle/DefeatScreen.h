#pragma once

#include "app/common/LayerObj.h"

namespace tarnvale {

/// What the two defeat screens share: a panel that grows in over the battle, answers from then on, and a home button
/// that the guide can point at.
class DefeatScreen : public LayerObj {
protected:
    /// The layout's panel and its home button go by these names.
    DefeatScreen(std::string_view layoutFile, std::string_view panel, std::string_view home)
        : layoutFile_(layoutFile), panelName_(panel), homeName_(home) {}

    void onCreate() override;
    /// The panel has grown: wire the buttons.
    virtual void grown() = 0;
    void refresh();
    /// The floating "not enough vitality", in the middle or ending `rightOfCentre` right of it; the screen stays.
    void vitalityShort(std::optional<float> rightOfCentre = {});

    Handle<Layout> layout_;
    Handle<Node> panel_;
    Handle<Button> home_;

private:
    std::string layoutFile_;
    std::string panelName_;
    std::string homeName_;
};

} // namespace tarnvale
