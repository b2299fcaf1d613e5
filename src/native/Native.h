#pragma once

#include "native/db/DCupTaskManager.h"
#include "native/db/DDbManager.h"
#include "native/platform/DCommon.h"
#include "native/platform/DPay.h"
#include "native/platform/PlatformBridge.h"
#include "native/save/PrefStore.h"

namespace tarnvale {

/// How the native layer starts.
struct NativeSettings {
    std::filesystem::path saveFolder;
    std::string platform{DCommon::kDefaultPlatform};
    std::string version;
    std::shared_ptr<Phone> phone; ///< None on a desktop.
};

/// The owner of the game's state: the tables, the save and the services over them. It needs `Clock` and `Files`.
class Native : public engine::Service<Native> {
public:
    /// Throws `SaveError` when the save cannot be used.
    explicit Native(NativeSettings settings);

    /// Runs the platform's late answers, then commits all that the frame has changed. Nothing else commits, not even
    /// the destructor, so a frame cut short by an exception leaves no trace.
    void endFrame();

    /// Trouble with the save that the player should be told about; each is given once.
    std::optional<SaveTrouble> takeTrouble() { return save_.takeTrouble(); }
    const Entries& entries() const { return save_.entries(); }

private:
    Tables tables_;
    Save save_;
    PrefStore prefs_;
    DDbManager db_;
    DCupTaskManager counters_;
    DCommon facts_;
    DPay reports_;
    PlatformBridge bridge_;
};

} // namespace tarnvale
