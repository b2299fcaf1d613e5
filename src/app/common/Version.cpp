/*
 * Takes the dot-separated pieces of the version in turn up to the one asked for; a `part` below 1
 * gives an empty string.
 */
#include "app/common/Version.h"

#include "native/platform/DCommon.h"

#include <sstream>

namespace tarnvale {

std::string getVersion(int part) {
    std::istringstream version(DCommon::getVersion());
    std::string number;
    for (int count = 0; count < part; ++count)
        if (!std::getline(version, number, '.'))
            return "0";
    return number;
}

} // namespace tarnvale
