#pragma once

#include "engine/system/Service.h"

#include <string>
#include <string_view>

namespace tarnvale {

/// The folder of every unit's skeleton.
inline constexpr std::string_view spineRootPath = "resources/armatures/phone/soldier/";

/// The facts about this build: its platform, its version, and where its figures lie.
class DCommon : public engine::Service<DCommon> {
public:
    /// The platform string of a build without a payment service.
    static constexpr std::string_view kDefaultPlatform = "default";
    /// The resource in which a content package states the version it brings the game to.
    static constexpr std::string_view kVersionFile = "version.txt";

    DCommon(std::string platform, std::string version);

    static const std::string& getPlatForm() { return current().platform_; }
    /// "major.minor.patch".
    static const std::string& getVersion() { return current().version_; }
    /// Takes on the version of the downloaded content, if there is any and it is later than the program's own.
    static void readVersion();
    /// The path, without extension, of a unit's skeleton; empty when it has none.
    static std::string resource(std::string_view unitId);

private:
    std::string platform_;
    std::string version_;
};

} // namespace tarnvale
