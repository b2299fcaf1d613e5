/*
 * Starts the native layer, first ending the frame of any earlier one.
 */
#include "support/native/NativeTest.h"

namespace test {

NativeTest::NativeTest() {
    restart();
}

void NativeTest::restart() {
    if (native)
        native->endFrame();
    native.emplace(settings);
    db().updateDB();
}

} // namespace test
