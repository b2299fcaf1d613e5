// Development output. An error means a fault in the game or its files, and fails any test that meets it; trouble in
// the world outside (no network, no sound card) is a warning.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>

namespace engine::log {

/// From the most to the least important; the numbers are the output levels of the start settings.
enum class Level { Error = 0, Warning = 1, Info = 2, Debug = 3 };

/// Hands a message to the newest `Sink`, or prints it to the standard error when there is none.
void write(Level level, const std::string& message);
void print(Level level, const std::string& message);

/// Receives every message for as long as it lives, in place of the sink before it.
class Sink {
public:
    using Handler = std::function<void(Level, const std::string&)>;

    explicit Sink(Handler handler);
    ~Sink();
    Sink(const Sink&) = delete;
    Sink& operator=(const Sink&) = delete;

private:
    friend void write(Level, const std::string&);

    Handler handler_;
    Sink* previous_;
};

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void debug(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace engine::log
