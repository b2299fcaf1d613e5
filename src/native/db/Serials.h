// Plants and mails come and go. Each has a serial number, and its entries are "<section><serial>.<field>".
#pragma once

#include "native/save/Save.h"

namespace tarnvale {

/// The serial numbers in use under `section`, such as "plant.", from the oldest.
std::set<std::int64_t> serialsIn(const Save& save, std::string_view section);

} // namespace tarnvale
