/*
 * Runs code and hands back the errors it logs or throws as text for a test to compare.
 */
#include "support/Errors.h"

#include "engine/system/Error.h"
#include "engine/system/Log.h"

namespace test {

std::string loggedErrors(const std::function<void()>& code) {
    std::string errors;
    const engine::log::Sink sink([&](engine::log::Level level, const std::string& message) {
        if (level == engine::log::Level::Error)
            errors += message + '\n';
    });
    code();
    return errors;
}

// Exceptions of other types pass through to the caller.
std::string thrownError(const std::function<void()>& code) {
    try {
        code();
    } catch (const engine::Error& error) {
        return error.what();
    }
    return {};
}

} // namespace test
