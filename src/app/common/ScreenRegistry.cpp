/*
 * Looks up the maker stored under a path and records every request, so that a missing screen is
 * logged once per path and not at each try.
 */
#include "app/common/ScreenRegistry.h"

#include "engine/system/Log.h"

namespace tarnvale {

const std::any* ScreenRegistry::ask(std::string_view path) {
    const bool firstTime = asked_.emplace(path).second;
    if (const auto found = makers_.find(path); found != makers_.end())
        return &found->second;
    if (firstTime)
        engine::log::warning("there is no screen {}", path);
    return nullptr;
}

} // namespace tarnvale
