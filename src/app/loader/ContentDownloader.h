#pragma once

#include "engine/net/Request.h"
#include "engine/system/Time.h"

#include <functional>
#include <future>
#include <string>
#include <thread>

namespace tarnvale {

/// Fetches one package and installs it, without holding up the main loop, on which its callbacks run.
class ContentDownloader {
public:
    struct Callbacks {
        /// 100 means that the package is here and is being unpacked.
        std::function<void(int percent)> progress;
        /// These two may destroy the downloader.
        std::function<void()> error;
        std::function<void()> success;
    };

    ContentDownloader(std::string address, std::string publicKey, Callbacks callbacks);

    /// Starts from the beginning, unless it is already at work.
    void start();
    /// Call it once a frame.
    void poll(engine::Seconds elapsed);

private:
    void startUnpacking();
    void fail(std::string_view reason) const;

    const std::string address_;
    const std::string publicKey_;
    const Callbacks callbacks_;
    engine::Request request_;
    std::future<void> staged_;
    std::jthread unpacker_;
};

} // namespace tarnvale
