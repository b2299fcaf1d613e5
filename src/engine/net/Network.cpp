#include "engine/net/Network.h"

#include "engine/net/Transfer.h"
#include "engine/system/Error.h"

#include <curl/curl.h>

namespace engine {

/// A request that is still to be answered, and who is waiting for it.
struct Network::Pending {
    OnDone onDone;
    OnProgress onProgress;
    http::Progress reported;
    std::unique_ptr<Transfer> transfer;
};

Network::Network() {
    if (const CURLcode code = curl_global_init(CURL_GLOBAL_DEFAULT); code != CURLE_OK)
        throw Error("the network cannot be started: {}", curl_easy_strerror(code));
}

Network::~Network() {
    while (busy())
        remove(pending_.begin()->first);
    curl_global_cleanup();
}

Request Network::post(std::string_view address, const http::Form& form, const http::Limits& limits, OnDone onDone) {
    return start({std::string(address), http::encode(form), limits}, nullptr, std::move(onDone), {});
}

Request Network::download(std::string_view address, const std::filesystem::path& file, const http::Limits& limits,
                          OnDone onDone, OnProgress onProgress) {
    // A retry begins before the request that it replaces is cancelled, so each needs a draft of its own.
    return start({std::string(address), std::nullopt, limits}, std::make_unique<DraftFile>(file, nextId_),
                 std::move(onDone), std::move(onProgress));
}

void Network::poll() {
    setActivity(false);
    // Callbacks change the map; the requests that they start wait for the next frame.
    std::vector<Request::Id> ids;
    for (const auto& entry : pending_)
        ids.push_back(entry.first);
    for (const Request::Id id : ids)
        deliver(id);
}

void Network::waitForActivity(Seconds timeout) {
    std::unique_lock lock(activityMutex_);
    activityChanged_.wait_for(lock, timeout, [this] { return activity_ || !busy(); });
}

Request Network::start(http::Query query, std::unique_ptr<DraftFile> file, OnDone onDone, OnProgress onProgress) {
    auto transfer = std::make_unique<Transfer>(std::move(query), std::move(file), [this] { setActivity(true); });
    pending_[nextId_] =
        std::make_shared<Pending>(Pending{std::move(onDone), std::move(onProgress), {}, std::move(transfer)});
    return {*this, nextId_++};
}

void Network::deliver(Request::Id id) {
    if (!pending_.contains(id))
        return;
    const std::shared_ptr<Pending> request = pending_.at(id);

    // Asked in this order, the last progress of a finished transfer is never missed.
    const bool finished = request->transfer->finished();
    const http::Progress progress = request->transfer->progress();
    if (request->onProgress && std::exchange(request->reported, progress) != progress)
        request->onProgress(progress);

    if (!finished || !pending_.contains(id))
        return;
    const http::Response response = request->transfer->conclude();
    remove(id);
    request->onDone(response);
}

void Network::remove(Request::Id id) {
    // Taken out of the map before it is destroyed, because its callbacks may own other requests.
    if (const auto entry = pending_.extract(id))
        entry.mapped()->transfer.reset();
}

void Network::setActivity(bool activity) {
    const std::lock_guard lock(activityMutex_);
    activity_ = activity;
    activityChanged_.notify_all();
}

} // namespace engine
