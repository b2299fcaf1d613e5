// The start settings.
#pragma once

#include "engine/system/Geometry.h"
#include "engine/system/Log.h"
#include "version.h"

namespace tarnvale::config {

/// The height always fills the window; the width follows its shape, from 4:3 to 20:9.
inline constexpr engine::Size kDesignSize{1334, 750};
inline constexpr float kNarrowestWidth = 1000;
inline constexpr float kWidestWidth = 1667;

/// "default" marks a build without a payment service, in which every purchase is free.
inline constexpr std::string_view kPlatform = "default";
/// A minor version of 0 marks the reduced first package.
inline constexpr std::string_view kVersion = VERSION;

/// Where updates come from, and the key that they are signed with (docs/updates.md). With no server the game starts at
/// once.
inline constexpr std::string_view kUpdateServer = "";
inline constexpr std::string_view kUpdatePublicKey = "";

/// Messages up to this level are printed.
inline constexpr engine::log::Level kOutputLevel = engine::log::Level::Info;
inline constexpr bool kShowFrameRate = true;

} // namespace tarnvale::config
