#include "native/Native.h"

#include "native/db/Migrations.h"

namespace tarnvale {

Native::Native(NativeSettings settings)
    : save_(settings.saveFolder, gameSchema()),
      prefs_(save_),
      db_(save_),
      counters_(db_, save_),
      facts_(std::move(settings.platform), std::move(settings.version)),
      reports_(settings.saveFolder),
      bridge_(std::move(settings.phone)) {}

void Native::endFrame() {
    bridge_.deliverAnswers();
    // A purchase is reported only once it is safe.
    if (save_.commit())
        reports_.flush();
}

} // namespace tarnvale
