/*
 * Takes one package through download, unpacking and commit. The download's callback starts a
 * thread that stages the content, and a future carries the thread's end or its exception back to
 * poll, which commits on the main loop. A failure at any of these stages ends in fail, which
 * clears the staging area before it reports, and start may then be called again.
 */
#include "app/loader/ContentDownloader.h"

#include "app/loader/InstalledContent.h"
#include "app/loader/Package.h"
#include "engine/net/Network.h"
#include "engine/system/Clock.h"
#include "engine/system/Files.h"
#include "engine/system/Log.h"

namespace tarnvale {

using namespace engine;

ContentDownloader::ContentDownloader(std::string address, std::string publicKey, Callbacks callbacks)
    : address_(std::move(address)), publicKey_(std::move(publicKey)), callbacks_(std::move(callbacks)) {}

void ContentDownloader::start() {
    // A valid future means that the unpacker's result has not been collected yet. Its get() in
    // poll makes it invalid again, which is what allows a retry.
    if (request_.pending() || staged_.valid())
        return;
    request_ = Network::current().download(
        address_, InstalledContent::current().downloadFile(),
        {.connectTimeout = 30s, .maxBytes = Package::kLargestDownload},
        [this](const http::Response& response) { response.ok() ? startUnpacking() : fail(response.failure->reason); },
        [this](const http::Progress& progress) { callbacks_.progress(progress.percent()); });
}

void ContentDownloader::startUnpacking() {
    // A server that announces no length has shown no progress so far.
    callbacks_.progress(100);
    // The task takes a stop token, which the jthread supplies: destroying the downloader asks the
    // unpacker to stop and waits for it, so the thread does not outlive the members it reads.
    std::packaged_task<void(std::stop_token)> task(
        [this, &content = InstalledContent::current()](std::stop_token stop) {
            content.stage(Package(readFile(content.downloadFile()), publicKey_), stop);
        });
    staged_ = task.get_future();
    unpacker_ = std::jthread(std::move(task));
}

void ContentDownloader::poll(Seconds elapsed) {
    // The unpacker works in real time, so virtual time must not run away from it.
    const Seconds patience = Clock::current().isVirtual() ? elapsed : Seconds::zero();
    if (!staged_.valid() || staged_.wait_for(patience) != std::future_status::ready)
        return;
    try {
        // Rethrows here whatever the unpacker threw, so that errors in reading, staging and
        // committing share one handler.
        staged_.get();
        InstalledContent::current().commit();
    } catch (const std::exception& failure) {
        return fail(failure.what());
    }
    // Copied to the stack because the call may destroy this object, and with it the function that
    // is running.
    const auto success = callbacks_.success;
    success();
}

void ContentDownloader::fail(std::string_view reason) const {
    log::warning("a content package cannot be installed: {}", reason);
    InstalledContent::current().clearStaging();
    const auto error = callbacks_.error;
    error();
}

} // namespace tarnvale
