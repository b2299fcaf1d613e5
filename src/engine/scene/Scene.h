#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// The root of everything that is on the screen at one time.
class Scene final : public Layer {};

} // namespace engine
