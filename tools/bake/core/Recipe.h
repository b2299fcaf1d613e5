#pragma once

#include "bake/core/Key.h"

#include <functional>

namespace bake {

/// How to make something, and the key under which the result is remembered. `make` does the slow work; it is only
/// called when no bake on this machine has met the key before.
template <class Result>
struct Recipe {
    Key key;
    std::function<Result()> make;
};

/// For a file that is so quick to make that it may as well be its own key.
inline Recipe<std::string> readyMade(const std::string& bytes) {
    return {Key::of(bytes), [bytes] { return bytes; }};
}

/// Reads a job's inputs and gives its recipe. It runs in every bake, so it should be quick. Like `make`, it runs on
/// any thread, after every step has listed its jobs, and refuses a bad source by throwing.
template <class Result>
using Prepare = std::function<Recipe<Result>()>;

} // namespace bake
