/*
 * Passes characters to a pool of threads through a queue and gives back the bitmaps on request. An
 * order goes from Waiting through Drawing and Drawn to Taken, or straight from Waiting to Taken
 * when `take` reaches it before a worker does. One mutex guards the queue and the states, but
 * drawing is done with it released, so that threads can draw at the same time.
 */
#include "engine/render/GlyphWorkers.h"

#include "engine/system/Error.h"
#include "engine/system/Log.h"

#include <SDL_thread.h>

namespace engine {

class GlyphWorkers::Order {
public:
    Order(char32_t character, int pixelSize, int outline)
        : character(character), pixelSize(pixelSize), outline(outline) {}

    enum class State { Waiting, Drawing, Drawn, Taken };

    const char32_t character;
    const int pixelSize;
    const int outline;
    // The rest is guarded by the workers' mutex.
    State state = State::Waiting;
    std::optional<GlyphBitmap> bitmap;
    std::exception_ptr failure;
};

GlyphWorkers::GlyphWorkers(std::span<const std::byte> font, int threads) : font_(font), threads_(threads) {}

GlyphWorkers::~GlyphWorkers() {
    {
        const std::lock_guard lock(mutex_);
        // Set under the mutex, so that no worker can miss it between testing its condition and
        // going to sleep.
        stopping_ = true;
        queue_.clear();
    }
    queued_.notify_all();
    for (std::thread& worker : workers_)
        worker.join();
}

std::shared_ptr<GlyphWorkers::Order> GlyphWorkers::order(char32_t character, int pixelSize, int outline) {
    auto order = std::make_shared<Order>(character, pixelSize, outline);
    {
        const std::lock_guard lock(mutex_);
        queue_.push_back(order);
        startWorkers();
    }
    queued_.notify_one();
    return order;
}

std::optional<GlyphBitmap> GlyphWorkers::take(Order& order, GlyphRasteriser& own) {
    std::unique_lock lock(mutex_);
    if (order.state == Order::State::Taken)
        throw std::logic_error("a character is taken twice");
    if (order.state == Order::State::Waiting) {
        // It stays in the queue, where the workers pass it by.
        order.state = Order::State::Taken;
        // Once the order is marked as taken no worker will draw it, and the fields read below are
        // constant, so the mutex is not needed.
        lock.unlock();
        return own.rasterise(order.character, order.pixelSize, order.outline);
    }
    // `drawn_` is signalled for every finished order, so a wake may be for another one.
    drawn_.wait(lock, [&] { return order.state == Order::State::Drawn; });
    order.state = Order::State::Taken;
    if (order.failure)
        std::rethrow_exception(order.failure);
    return std::move(order.bitmap);
}

void GlyphWorkers::startWorkers() {
    try {
        while (int(workers_.size()) < threads_)
            workers_.emplace_back([this] { work(); });
    } catch (const std::system_error& error) {
        // Fewer workers only draw later: what none of them starts on is drawn when it is needed.
        log::error("a thread for drawing characters cannot be started: {}", error.what());
        // Later orders then do not try again. With no workers at all, each order is drawn in
        // `take`.
        threads_ = int(workers_.size());
    }
}

void GlyphWorkers::work() {
    std::optional<GlyphRasteriser> rasteriser;
    try {
        rasteriser.emplace(font_);
    } catch (const Error& error) {
        // What this thread would have drawn is drawn when it is needed.
        log::error("{}", error.what());
    }
    std::unique_lock lock(mutex_);
    // A thread without a rasteriser ends at once but still counts in `workers_`, so it is not
    // replaced.
    while (rasteriser) {
        queued_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_)
            break;
        const std::shared_ptr<Order> order = std::move(queue_.front());
        queue_.pop_front();
        if (order->state != Order::State::Waiting)
            continue;
        order->state = Order::State::Drawing;
        lock.unlock();
        std::optional<GlyphBitmap> bitmap;
        std::exception_ptr failure;
        try {
            bitmap = rasteriser->rasterise(order->character, order->pixelSize, order->outline);
        } catch (...) {
            // An exception that left the thread would end the program; `take` rethrows it to the
            // caller instead.
            failure = std::current_exception();
        }
        lock.lock();
        order->bitmap = std::move(bitmap);
        order->failure = failure;
        // The result is stored before the mutex is released, so whoever sees Drawn also sees the
        // bitmap or the failure.
        order->state = Order::State::Drawn;
        // Several threads may wait for different orders, and waking just one could pick the wrong
        // one.
        drawn_.notify_all();
    }
    lock.unlock();
    rasteriser.reset();
    // SDL frees what it keeps for a thread only when it started that thread itself.
    SDL_TLSCleanup();
}

} // namespace engine
