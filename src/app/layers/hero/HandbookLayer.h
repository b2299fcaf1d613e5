#pragma once

#include "app/common/LayerObj.h"
#include "app/objects/hero/HandbookObject.h"

namespace tarnvale {

/// The handbook: the troops and the famous generals of the game in two tabs, each met, owned or still unknown, and
/// the words and figure of the one chosen.
class HandbookLayer : public LayerObj, public HandbookHost {
public:
    void refresh(std::string_view info, std::string_view name) override;
    void createCorpsAnimation(const MonsterData& monster) override;
    void updateValue() override;

protected:
    void onCreate() override;

private:
    enum class Tab { Troops = 1, Generals = 2 };

    void selectTab(Tab tab);
    /// The grid of the tab, scrolled to its start, with its first cell's words and figure.
    void buildGrid(Tab tab);
    /// Only the cells, each as the save has it.
    void placeCells(Tab tab);

    Handle<Layout> layout_;
    Handle<Button> troopsTab_;
    Handle<Button> generalsTab_;
    Handle<Button> currentTab_;
    Handle<Node> figure_;
    Tab tab_ = Tab::Troops;
};

} // namespace tarnvale
