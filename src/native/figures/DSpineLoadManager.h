#pragma once

#include "engine/animation/Skeleton.h"
#include "engine/system/Service.h"

namespace tarnvale {

/// Makes the animated figures. The engine shares a figure's files among all who show it.
class DSpineLoadManager : public engine::Service<DSpineLoadManager> {
public:
    static DSpineLoadManager& getInstance() { return current(); }

    /// `path` has no extension; `DCommon::resource` gives a unit's.
    std::unique_ptr<engine::Skeleton> createSpineAnimation(std::string_view path) const;
};

} // namespace tarnvale
