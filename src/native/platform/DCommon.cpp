/*
 * Settles which version the game reports and where a unit's skeleton lies. The constructor stores
 * the given version, then readVersion lets the version file raise it but never lower it.
 */
#include "native/platform/DCommon.h"

#include "engine/system/Files.h"
#include "native/tables/Tables.h"

#include <fmt/core.h>

#include <array>
#include <sstream>

namespace tarnvale {
namespace {

using VersionNumbers = std::array<int, 3>;

/// Nothing, which is earlier than any version, for a text that is not three numbers joined by dots.
std::optional<VersionNumbers> numbersOf(const std::string& version) {
    std::istringstream text(version);
    VersionNumbers numbers{};
    char firstDot = 0, secondDot = 0;
    text >> numbers[0] >> firstDot >> numbers[1] >> secondDot >> numbers[2];
    // Whatever follows the third number is ignored, so a trailing line break does no harm.
    return text && firstDot == '.' && secondDot == '.' ? std::optional(numbers) : std::nullopt;
}

} // namespace

DCommon::DCommon(std::string platform, std::string version)
    : platform_(std::move(platform)), version_(std::move(version)) {
    readVersion();
}

void DCommon::readVersion() {
    const engine::Files& files = engine::Files::current();
    if (!files.exists(kVersionFile))
        return;
    // An empty optional is less than a full one, so a malformed file changes nothing. The numbers
    // compare from left to right: 1.10.0 beats 1.9.5, which a comparison of texts would get wrong.
    if (const auto content = numbersOf(files.read(kVersionFile)); content > numbersOf(getVersion()))
        current().version_ = fmt::format("{}.{}.{}", (*content)[0], (*content)[1], (*content)[2]);
}

std::string DCommon::resource(std::string_view unitId) {
    const UnitRow* unit = Tables::current().findUnit(unitId);
    return unit ? std::string(spineRootPath) + unit->skeleton : "";
}

} // namespace tarnvale
