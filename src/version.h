#pragma once

#include <string_view>

namespace tarnvale {

/// The program's own version. Downloaded content may raise the one that counts, `DCommon::getVersion`.
inline constexpr std::string_view VERSION = "1.1.8";

} // namespace tarnvale
