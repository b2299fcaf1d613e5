/*
 * Routes each message under one lock to the newest sink, or to standard error; sinks form a chain
 * through `previous_`.
 */
#include "engine/system/Log.h"

#include <array>
#include <cstdio>
#include <mutex>
#include <utility>

namespace engine::log {
namespace {

// Recursive, so that a handler can log again from inside `write`.
std::recursive_mutex mutex;
Sink* newest = nullptr;

} // namespace

void write(Level level, const std::string& message) {
    const std::lock_guard lock(mutex);
    if (newest)
        newest->handler_(level, message);
    else
        print(level, message);
}

void print(Level level, const std::string& message) {
    static constexpr std::array kNames{"error", "warning", "info", "debug"};
    std::fprintf(stderr, "%s: %s\n", kNames.at(std::size_t(level)), message.c_str());
}

Sink::Sink(Handler handler) : handler_(std::move(handler)) {
    const std::lock_guard lock(mutex);
    previous_ = std::exchange(newest, this);
}

Sink::~Sink() {
    const std::lock_guard lock(mutex);
    // Sinks must be destroyed newest first, since this puts `previous_` back unconditionally.
    newest = previous_;
}

} // namespace engine::log
