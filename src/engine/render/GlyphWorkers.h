#pragma once

#include "engine/render/GlyphRasteriser.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

/// A few threads that draw characters ahead of the frames that show them, each with a rasteriser of its own.
class GlyphWorkers {
public:
    /// A character that has been asked for: waiting for a worker, being drawn, or drawn.
    class Order;

    /// The threads start with the first order. `font` must outlive them.
    GlyphWorkers(std::span<const std::byte> font, int threads);
    /// Drops the orders that no worker has started on, and waits for the others.
    ~GlyphWorkers();
    GlyphWorkers(const GlyphWorkers&) = delete;
    GlyphWorkers& operator=(const GlyphWorkers&) = delete;

    /// Has `character` drawn, as `GlyphRasteriser::rasterise` would, by the first worker free.
    std::shared_ptr<Order> order(char32_t character, int pixelSize, int outline);
    /// What was ordered. Waits for a worker that has started on it; one that none has started on, `own` draws at once
    /// on this thread instead. Throws `Error` as drawing would. An order is taken once.
    std::optional<GlyphBitmap> take(Order& order, GlyphRasteriser& own);

private:
    /// With the mutex held.
    void startWorkers();
    void work();

    std::span<const std::byte> font_;
    int threads_;
    std::mutex mutex_;
    std::condition_variable queued_; ///< An order has arrived, or the workers are to stop.
    std::condition_variable drawn_;  ///< A worker has finished an order.
    std::deque<std::shared_ptr<Order>> queue_;
    bool stopping_ = false;
    std::vector<std::thread> workers_; ///< Last, so that they stop before what they use goes.
};

} // namespace engine
