#pragma once

#include "engine/system/Error.h"

#include <string_view>

namespace bake::audio {

/// Calls `work`; whatever it throws comes out with `place` in front of the reason.
template <class Work>
auto within(std::string_view place, Work work) {
    try {
        return work();
    } catch (const std::exception& error) {
        throw engine::Error("{}: {}", place, error.what());
    }
}

} // namespace bake::audio
