#pragma once

#include "app/common/ObserverLayer.h"
#include "app/loader/ContentDownloader.h"
#include "app/loader/UpdateSettings.h"
#include "app/loader/VersionRules.h"

namespace tarnvale {

/// The version check: it asks the service what is new, decides whether to offer it, and fetches the packages one
/// after another. It tells its observers of all this, and shows nothing.
class Assets : public engine::Tracked, public ObserverLayer {
public:
    /// What `downLoad_reset` is sent with.
    struct Reset {
        int percent = 0;
        std::string version;
    };

    explicit Assets(UpdateSettings settings) : settings_(std::move(settings)) {}

    /// Answers with `downLoad_isNeedDownLoad` or `downLoad_success`; with no server set, before it returns.
    void checkUpdate();
    /// Prepares the first package, which then waits for `downLoad_start`.
    void downLoadRes();
    /// Starts the current package, or starts it again.
    void update();
    /// Call it once a frame.
    void poll(engine::Seconds elapsed);

    void ListenEvent(Observer id, const std::any& payload) override;

private:
    void updateForce();
    void preparePackage(std::size_t number);
    void onPackageInstalled();

    UpdateSettings settings_;
    engine::Request request_;
    std::optional<std::vector<VersionRow>> versionData_;
    std::size_t nowPackageNum_ = 0;            ///< From 1.
    std::optional<ContentDownloader> manager_; ///< None for a row without an address.
};

} // namespace tarnvale
