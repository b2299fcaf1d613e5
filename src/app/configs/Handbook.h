// The catalogue of the troops and the famous generals.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tarnvale {

struct HandbookCell {
    std::string info; ///< The description, or a general's short life.
    std::string name;
    std::string target; ///< The unit's id, or "0" for an empty place.

    bool isEmpty() const { return target == "0"; }
};

/// Three tiers of one troop family, then three generals.
using HandbookRow = std::array<HandbookCell, 6>;

inline constexpr std::size_t kHandbookTroopCells = 3;

/// The cell that describes `unitId`, or null.
inline const HandbookCell* handbookEntry(const std::vector<HandbookRow>& handbook, std::string_view unitId) {
    for (const HandbookRow& row : handbook)
        for (const HandbookCell& cell : row)
            if (cell.target == unitId)
                return &cell;
    return nullptr;
}

} // namespace tarnvale
