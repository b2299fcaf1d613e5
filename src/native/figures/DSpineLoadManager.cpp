/*
 * Builds a skeleton from the given path and hands its ownership to the caller.
 */
#include "native/figures/DSpineLoadManager.h"

namespace tarnvale {

std::unique_ptr<engine::Skeleton> DSpineLoadManager::createSpineAnimation(std::string_view path) const {
    return engine::create<engine::Skeleton>(path);
}

} // namespace tarnvale
