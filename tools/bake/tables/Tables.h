#pragma once

#include "bake/core/Plan.h"
#include "bake/svg/Typeface.h"

namespace bake {

/// The step for `assets/tables`: writes each in the binary form. Any text in a table may end up in a label, so
/// `labelTypeface` must be able to show it.
void planTables(Plan& plan, const std::shared_ptr<const Typeface>& labelTypeface);

} // namespace bake
