#pragma once

#include "engine/net/Http.h"
#include "engine/net/Request.h"
#include "engine/system/Service.h"

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

namespace engine {

class DraftFile;

/// Makes HTTP requests in the background and answers them on the main loop. Callbacks come only from `poll`, even for
/// a request that is hopeless from the start, and may start and cancel requests, their own included.
class Network : public Service<Network>, public Tracked {
public:
    using OnDone = std::function<void(const http::Response&)>;
    using OnProgress = std::function<void(const http::Progress&)>;

    Network();
    /// Cancels whatever is pending.
    ~Network();

    Request post(std::string_view address, const http::Form& form, const http::Limits& limits, OnDone onDone);

    /// Makes or replaces `file`, and its folders, just before `onDone` hears of success. A download that fails or is
    /// cancelled leaves no file of its own, and an earlier one as it was.
    Request download(std::string_view address, const std::filesystem::path& file, const http::Limits& limits,
                     OnDone onDone, OnProgress onProgress = {});

    /// Runs the callbacks that are due, without waiting for anything. Call it once a frame.
    void poll();
    /// Whether any request is still to be answered.
    bool busy() const { return !pending_.empty(); }
    /// Blocks until `poll` may have something to do, for at most `timeout` of real time, and not at all unless
    /// `busy`. It lets a loop on a virtual clock keep step with a real server.
    void waitForActivity(Seconds timeout);

private:
    friend class Request;
    struct Pending;

    Request start(http::Query query, std::unique_ptr<DraftFile> file, OnDone onDone, OnProgress onProgress);
    void deliver(Request::Id id);
    void remove(Request::Id id);
    void setActivity(bool activity);

    std::mutex activityMutex_;
    std::condition_variable activityChanged_;
    bool activity_ = false;
    Request::Id nextId_ = 1;
    /// Shared only with `deliver`, so that a callback outlives its cancelling itself.
    std::map<Request::Id, std::shared_ptr<Pending>> pending_;
};

} // namespace engine
