// What the rows and cards of the shop and the reward screens share.
#pragma once

#include "app/common/Ui.h"

namespace tarnvale {

/// Puts the layout in the middle of `card`, which has its size already.
Handle<Layout> addCentredLayout(Node& card, std::string_view file);

} // namespace tarnvale
