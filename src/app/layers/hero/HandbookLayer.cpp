/*
 * Fills one scroll view with the cells of either tab and shows the words and figure of a chosen
 * cell. Both tabs read the same table, the troops from the first cells of each row and the
 * generals from those after them. selectTab rebuilds the grid, which also shows the tab's first
 * cell, and then moves the mark to the tab's button. The cells receive this layer as their host,
 * through which refresh and createCorpsAnimation can be called.
 */
#include "app/layers/hero/HandbookLayer.h"

#include "app/common/Figures.h"
#include "app/configs/GameTables.h"

namespace tarnvale {
namespace {

constexpr int kLayoutZ = 50;
constexpr int kFigureZ = 1000;
constexpr Size kTroopsGrid{420, 980};
constexpr float kGeneralsWidth = 620;
constexpr float kRowHeight = 142;
constexpr float kLeft = 130;
constexpr float kStep = 140;
constexpr float kBelowTop = 82.5f;
constexpr std::size_t kTroopRows = 7;

} // namespace

void HandbookLayer::onCreate() {
    layout_ = loadLayout("resources/csb/HandbookLayer.csb");
    layout_->setZ(kLayoutZ);
    shieldTouches();
    const auto panel = layout_->require("handbook_bg");
    panel->require("button")->setVisible(false);
    troopsTab_ = panel->require<Button>("button1");
    generalsTab_ = panel->require<Button>("button2");
    troopsTab_->onClick([this] { selectTab(Tab::Troops); });
    generalsTab_->onClick([this] { selectTab(Tab::Generals); });
    selectTab(Tab::Troops);
}

// The grid is built first, so the list has its new inner size when the bar is attached.
void HandbookLayer::selectTab(Tab tab) {
    buildGrid(tab);
    const auto panel = layout_->require("handbook_bg");
    const auto track = panel->require("handbook_barbg");
    listScrollEvent(*panel->require<ScrollView>("handbook_list"), *track, *track->require("handbook_bar"),
                    int(tables().handbook.size()));
    const Handle<Button> chosen = tab == Tab::Troops ? troopsTab_ : generalsTab_;
    chosen->setAvailable(false);
    // currentTab_ is null on the first call, and choosing the same tab again must not free the
    // button just disabled.
    if (currentTab_ && currentTab_ != chosen)
        currentTab_->setAvailable(true);
    currentTab_ = chosen;
}

void HandbookLayer::buildGrid(Tab tab) {
    const auto list = layout_->require<ScrollView>("handbook_bg/handbook_list");
    list->inner().removeAllChildren();
    const std::vector<HandbookRow>& table = tables().handbook;
    const bool troops = tab == Tab::Troops;
    // The smaller of the two keeps a table of fewer than seven rows from being read past its end.
    const std::size_t rows = troops ? std::min(kTroopRows, table.size()) : table.size();
    // The troops have a fixed height, seven steps of 140 making 980; the generals grow with the
    // table, so 10 rows take 1420.
    const Size inner = troops ? kTroopsGrid : Size{kGeneralsWidth, float(table.size()) * kRowHeight};
    list->setInnerSize(inner);
    const std::size_t firstCell = troops ? 0 : kHandbookTroopCells;

    // The table needs at least one row, since front() has no meaning on an empty vector.
    const HandbookCell& shown = table.front()[firstCell];
    refresh(shown.info, shown.name);
    if (const auto unit = db().getMonsterFromId(shown.target))
        createCorpsAnimation(*unit);

    const std::map<std::string, Illustrate> states = db().getIllustrate();
    const float height = list->inner().contentSize().height;
    for (std::size_t row = 0; row < rows; ++row)
        for (std::size_t place = 0; place < kHandbookTroopCells; ++place) {
            const HandbookCell& cell = table[row][firstCell + place];
            // A gap in the table stays a gap in the grid, because positions come from row and
            // place, not from a running count.
            if (cell.isEmpty())
                continue;
            // A target the save does not know counts as Hidden.
            const auto state = states.find(cell.target);
            const auto entry = list->inner().add<HandbookObject>(
                cell, *this, state == states.end() ? Illustrate::Hidden : state->second);
            entry->setAnchor({0.5f, 0.5f});
            // Heights run upwards from the bottom, so rows are measured down from the top: at a
            // height of 980, row 0 lies at 897.5 and row 1 at 757.5. Place 2 lies at 130 + 280 =
            // 410.
            entry->setPosition({kLeft + kStep * float(place), height - (kStep * float(row) + kBelowTop)});
            // A troop's grades hang in a chain down the column, under a cap; the generals stand apart, unlinked.
            if (row == 0 && troops)
                entry->first();
            // The test for the last row comes before the look at the row below, which would
            // otherwise read past the table.
            if (!troops || row + 1 >= rows || table[row + 1][firstCell + place].isEmpty())
                entry->bottom();
        }
    list->jumpTo(0);
}

void HandbookLayer::refresh(std::string_view info, std::string_view name) {
    layout_->require<Label>("Text_5")->setText(info);
    layout_->require<Label>("Text_4")->setText(name);
}

// The old figure goes first, so a monster without a figure leaves the place empty rather than
// showing the previous one.
void HandbookLayer::createCorpsAnimation(const MonsterData& monster) {
    if (figure_)
        figure_->removeFromParent();
    figure_ = nullptr;
    auto figure = spineCreateFunc(monster.getId());
    if (!figure)
        return;
    figure->setAnimation("wait", {.loop = true});
    const auto place = layout_->require("spine");
    figure->setPosition({place->contentSize().width / 2, place->contentSize().height / 5});
    figure_ = place->addChild(std::move(figure), kFigureZ);
}

} // namespace tarnvale
