/*
 * Runs one fetch on its own thread and hands the outcome to the thread that polls. Progress
 * crosses under a mutex; the response and the file cross through `finished_`, so `conclude` must
 * wait for that, and is called once because it moves the response out.
 */
#include "engine/net/Transfer.h"

#include "engine/net/Fetch.h"
#include "engine/system/Error.h"

namespace engine {

using Kind = http::Failure::Kind;

Transfer::Transfer(http::Query query, std::unique_ptr<DraftFile> file, std::function<void()> onActivity)
    : query_(std::move(query)),
      file_(std::move(file)),
      onActivity_(std::move(onActivity)),
      thread_([this](std::stop_token stop) { run(stop); }) {}

http::Progress Transfer::progress() const {
    const std::lock_guard lock(progressMutex_);
    return progress_;
}

http::Response Transfer::conclude() {
    try {
        if (file_ && response_.ok())
            file_->commit();
    } catch (const Error& error) {
        // A download that arrived whole still fails if it cannot take its final name.
        response_.failure = {Kind::File, error.what()};
    }
    if (!response_.ok())
        response_.body.clear();
    return std::move(response_);
}

void Transfer::run(std::stop_token stop) {
    try {
        if (file_)
            file_->open();
        response_.failure = http::fetch(query_, stop, std::bind_front(&Transfer::receive, this));
    } catch (const Error& error) {
        // Also catches what `append` throws inside `receive`, since `fetch` passes it on.
        response_.failure = {Kind::File, error.what()};
    }
    // Set after the last write to the response and before the call that wakes the waiting thread.
    finished_ = true;
    onActivity_();
}

void Transfer::receive(std::string_view bytes, const http::Progress& progress) {
    if (file_)
        file_->append(bytes);
    else
        response_.body += bytes;
    {
        const std::lock_guard lock(progressMutex_);
        progress_ = progress;
    }
    // Called without the lock, so the callback may read `progress`.
    onActivity_();
}

} // namespace engine
