/*
 * Keeps a piece's ownership, level and socketed gem in the save under "equip." and its id, and
 * takes everything fixed from its table row.
 */
#include "native/db/EquipData.h"

#include "native/tables/Tables.h"

namespace tarnvale {

EquipData::EquipData(Save& save, const EquipRow& row)
    : row_(row),
      owned_(save, "equip." + row.id + ".owned"),
      level_(save, "equip." + row.id + ".level", 1),
      gem_(save, "equip." + row.id + ".gem") {}

void EquipData::setLevel(int level) {
    // Read before the new level is stored. At the cap an upgrade changes nothing, and the old
    // stats then equal the current ones.
    oldLevel_ = getLevel();
    level_.set(std::clamp(level, 1, kMaxEquipLevel));
}

void EquipData::setMetagemsId(std::string_view gemId) {
    gem_.set(gemId.empty() ? "" : Tables::current().gems.at(gemId).id);
}

WornPiece EquipData::asWorn() const {
    return {.piece = &row_, .level = getLevel(), .gem = Tables::current().gems.find(getMetagemsId())};
}

} // namespace tarnvale
