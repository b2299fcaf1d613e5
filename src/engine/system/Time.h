#pragma once

#include <chrono>

namespace engine {

/// A span of game time. Write it as a literal: `0.5s`, `2s`, `15min`.
using Seconds = std::chrono::duration<double>;

using namespace std::chrono_literals;

} // namespace engine
