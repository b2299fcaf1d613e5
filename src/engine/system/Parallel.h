// Work split into independent pieces, run side by side on a few threads that the whole program shares.
#pragma once

#include <cstddef>
#include <functional>

namespace engine {

/// Calls `piece` once for each of 0 … `count` − 1, on the calling thread and on the shared threads that are free, and
/// returns when every call has returned. The calls may run in any order and at once, so each must touch only what is
/// its own. If any throws, the pieces not yet begun are skipped and the first exception is thrown here. Safe to call
/// from any thread, and from within a piece: the caller works through the pieces itself, so it never waits on a
/// thread that is busy elsewhere.
void inParallel(std::size_t count, const std::function<void(std::size_t)>& piece);

} // namespace engine
