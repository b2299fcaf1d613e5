/*
 * Fills the texts of a gear layout with a piece's own figures and, beside them, the percentages
 * that its socketed gem adds.
 */
#include "app/objects/gear/GearFigures.h"

namespace tarnvale {

void showFigures(Node& root, const FigureNames& names, const EquipData& equip) {
    const Stats own = equip.stats();
    const GemData* gem = db().getGemData(equip.getMetagemsId());
    const Stats added = gem ? gem->stats() : Stats{};
    // The names are taken in step with kAllStats, so their order must match it.
    for (std::size_t index = 0; const Stat stat : kAllStats) {
        const FigureTexts& texts = names.at(index++);
        root.require<Label>(texts.value)->setText(std::to_string(own.*stat));
        const auto bonus = root.require<Label>(texts.bonus);
        bonus->setVisible(added.*stat != 0);
        if (added.*stat != 0)
            bonus->setText(fmt::format("+ {}%", added.*stat));
    }
}

} // namespace tarnvale
