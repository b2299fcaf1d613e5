// What the rows and cards of the shop and the reward screens share.
#pragma once

#include "app/common/Ui.h"

namespace tarnvale {

/// Puts the layout in the middle of `card`, which has its size already.
Handle<Layout> addCentredLayout(Node& card, std::string_view file);

/// A touch on a row's background that moves fewer times than this is a tap, wherever it ends.
inline constexpr int kRowTapMoves = 15;

/// Calls `tapped` for a tap on `background`, which lets its list scroll; every touch on it is heard.
void onRowTap(Node& background, std::function<void()> tapped);

/// Makes `close` sound as it is pressed, and, released, let the hub's guide go on and remove `popup`.
void closesPopup(Button& close, Node& popup);

} // namespace tarnvale
