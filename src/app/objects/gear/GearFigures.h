// The seven figures of a piece, as both gear screens show them: each value, and what the gem in its socket adds.
#pragma once

#include "app/common/Ui.h"

#include <array>

namespace tarnvale {

/// The names of one figure's value and gem-bonus texts.
struct FigureTexts {
    std::string_view value;
    std::string_view bonus;
};

/// In the order life, attack, defence, speed, dodge, crit, agile.
using FigureNames = std::array<FigureTexts, 7>;

/// Shows the piece's own figures under `root`. A bonus text shows "+ N%" where the socketed gem adds to that figure,
/// and is hidden elsewhere, and everywhere when the socket is empty.
void showFigures(Node& root, const FigureNames& names, const EquipData& equip);

} // namespace tarnvale
