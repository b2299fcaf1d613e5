/*
 * Runs the tests under a sink that turns a logged error into a failure of the test.
 */
#include "engine/system/Log.h"

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const engine::log::Sink failOnError([](engine::log::Level level, const std::string& message) {
        if (level == engine::log::Level::Error)
            ADD_FAILURE() << "logged error: " << message;
    });
    return RUN_ALL_TESTS();
}
