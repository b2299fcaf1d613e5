#pragma once

#include "engine/net/DraftFile.h"
#include "engine/net/Http.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace engine {

/// One exchange with a server, on a thread of its own: handshakes and disk writes cost the main loop nothing, and a
/// download goes on while the window is minimised. Destroying it breaks the exchange off at once.
class Transfer {
public:
    /// The body goes to `file`, or into the response when there is none. `onActivity` is called on the transfer's
    /// thread after `progress` or `finished` has changed.
    Transfer(http::Query query, std::unique_ptr<DraftFile> file, std::function<void()> onActivity);

    http::Progress progress() const;
    bool finished() const { return finished_; }
    /// Once `finished`: the outcome, after moving a whole download into place.
    http::Response conclude();

private:
    void run(std::stop_token stop);
    void receive(std::string_view bytes, const http::Progress& progress);

    const http::Query query_;
    const std::unique_ptr<DraftFile> file_;
    const std::function<void()> onActivity_;
    http::Response response_; ///< Like `file_`, the thread's own until `finished_`.
    mutable std::mutex progressMutex_;
    http::Progress progress_;
    std::atomic<bool> finished_ = false;
    std::jthread thread_; ///< Last, so that it stops before what it uses goes.
};

} // namespace engine
