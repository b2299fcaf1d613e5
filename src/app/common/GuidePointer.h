#pragma once

#include "app/configs/Guide.h"

namespace tarnvale {

/// The guide's pointer as the dispatcher sees it, so that a screen that asks again for the step it shows keeps one.
class GuidePointer {
public:
    virtual const GuideStep& step() const = 0;

protected:
    virtual ~GuidePointer() = default;
};

} // namespace tarnvale
