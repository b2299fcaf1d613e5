#pragma once

#include <stdexcept>

namespace engine {

/// Base of the things a running game has exactly one of. Whoever makes one owns it; while it lives, anyone may reach
/// it through `current()`. Nothing outlives its owner, so a test restarts the game by making a new owner.
template <class T>
class Service {
public:
    static T& current() {
        if (!current_)
            throw std::logic_error("a service is used while none is running");
        return static_cast<T&>(*current_);
    }
    static bool running() { return current_ != nullptr; }

    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

protected:
    Service() {
        if (current_)
            throw std::logic_error("a service is started twice");
        current_ = this;
    }
    ~Service() { current_ = nullptr; }

private:
    static inline Service* current_ = nullptr;
};

} // namespace engine
