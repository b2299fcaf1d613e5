// The faults of layout that a look at a screenshot is most likely to miss: a label that reaches past the screen's
// edge or past the panel that holds it, and a label drawn over another.
#pragma once

#include "engine/scene/Node.h"

namespace playtest {

/// One line a fault, in drawing order: which label, where, and what is wrong with it.
///
/// Only what can be seen and stands still counts: a label that is hidden, transparent, moving, off the screen,
/// scrolled out of its list or covered by a picture drawn after it is left out, and so is the part of one that a list
/// clips away. A label's panel is the picture it is written on: the last drawn before it under its middle, of its
/// ancestors or of the nine-slice panels, rows and buttons beside it.
std::vector<std::string> labelFaults(engine::Node& root);

} // namespace playtest
