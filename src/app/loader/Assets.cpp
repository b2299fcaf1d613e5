/*
 * Runs the update from the version request to the last package, and reports each stage as an
 * event. The reply is kept in versionData_; updateForce turns it into an offer, and downLoadRes
 * prepares the first of its rows. A downloader exists for one package at a time and moves only
 * when poll is called. The first package waits for downLoad_start, while the later ones start by
 * themselves.
 */
#include "app/loader/Assets.h"

#include "app/common/AppState.h"
#include "app/common/Services.h"
#include "engine/net/Network.h"
#include "engine/system/Log.h"
#include "native/platform/DCommon.h"

namespace tarnvale {
namespace {

constexpr Seconds kPatience = 3s;
/// Nobody is troubled with an optional update before he has won this level.
constexpr std::string_view kLastArrivalLevel = "GKA012";

UpdateFacts gatherFacts() {
    const LevelsSetting* level = db().getLevelsSettingById(kLastArrivalLevel);
    // A level that is not in the table counts as not won.
    return {.version = DCommon::getVersion(),
            .forceUpdate = prefs().getBool(kForceUpdateKey),
            .finishedArrival = level && level->isComplete(1)};
}

} // namespace

void Assets::checkUpdate() {
    if (settings_.server.empty())
        return updateForce();
    request_ = Network::current().post(
        versionServiceAddress(settings_.server),
        {{"platform", DCommon::getPlatForm()}, {"game", "tarnvale"}, {"version", DCommon::getVersion()}},
        {.totalTimeout = kPatience}, [this](const http::Response& response) {
            versionData_ = parseVersionReply(response.body);
            // A failed check is only logged. Without version data updateForce makes no offer and
            // sends downLoad_success, so a player without a connection waits at most three seconds
            // and then goes on into the game.
            if (!versionData_)
                log::warning("the version check failed: {}",
                             response.ok() ? "the reply lists no versions" : response.failure->reason);
            updateForce();
        });
}

void Assets::updateForce() {
    const UpdateOffer offer = versionData_ ? chooseOffer(*versionData_, gatherFacts()) : UpdateOffer::None;
    if (offer == UpdateOffer::None)
        return sendEvent(Observer::downLoad_success);

    // Set before the event goes out, since the prompt reads both values to choose between opening
    // an address and downloading.
    if (offer == UpdateOffer::NewProgram) {
        app().isOpenUrl = true;
        app().OpenUrlPath = versionData_->back().otherDownloadUrl;
    }
    sendEvent(Observer::downLoad_isNeedDownLoad, true);
    // The stored request is used up by this one offer; the next check finds it false.
    if (offer == UpdateOffer::AskedFor)
        prefs().setBool(kForceUpdateKey, false);
}

void Assets::downLoadRes() {
    if (!versionData_ || versionData_->empty())
        sendEvent(Observer::downLoad_success);
    else
        preparePackage(1);
}

void Assets::preparePackage(std::size_t number) {
    nowPackageNum_ = number;
    const VersionRow& row = versionData_->at(number - 1);
    // The old downloader goes first, even when the new row has no address, so that update cannot
    // start the previous package again.
    manager_.reset();
    if (!row.downloadUrl.empty())
        manager_.emplace(row.downloadUrl, settings_.publicKey,
                         ContentDownloader::Callbacks{
                             .progress = [this](int percent) { sendEvent(Observer::downLoad_percent, percent); },
                             .error = [this] { sendEvent(Observer::downLoad_noNetWork); },
                             .success = [this] { onPackageInstalled(); }});
    // Reset carries 0 percent by default, which takes the progress bar back from the unpacking
    // text to the start of the next package.
    sendEvent(Observer::downLoad_reset, Reset{.version = row.version});
}

void Assets::update() {
    if (manager_)
        return manager_->start();
    log::warning("content package {} has no address", nowPackageNum_);
    sendEvent(Observer::downLoad_noNetWork);
}

void Assets::poll(Seconds elapsed) {
    if (manager_)
        manager_->poll(elapsed);
}

void Assets::onPackageInstalled() {
    // Numbers count from 1: with two packages, the first success prepares and starts number 2, and
    // the second one ends the update.
    if (nowPackageNum_ == versionData_->size())
        return sendEvent(Observer::downLoad_success);
    preparePackage(nowPackageNum_ + 1);
    update();
}

void Assets::ListenEvent(Observer id, const std::any&) {
    if (id == Observer::downLoad_start)
        update();
}

} // namespace tarnvale
