/*
 * Runs an HTTP server on its own thread and answers each request from a map of prepared answers
 * keyed by path. The outer class forwards to Site, which owns the server, the thread and the
 * recorded visits. A mutex guards answers and visits, because requests arrive on the server's
 * threads while the test adds and reads them.
 */
#include "loopback/LoopbackServer.h"

#include "engine/system/Error.h"

#include <httplib.h>

#include <cstdlib>

namespace test {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kContentType = "application/octet-stream";

} // namespace

/// The running server, and what it shares with its threads.
class LoopbackServer::Site {
public:
    Site() {
        const auto handler = std::bind_front(&Site::respond, this);
        server_.Get(".*", handler).Post(".*", httplib::Server::Handler(handler));
        port_ = server_.bind_to_any_port(kHost);
        if (port_ < 0)
            throw engine::Error("no port is free on {}", kHost);
        thread_ = std::jthread([this] { server_.listen_after_bind(); });
        // Stopping a server that has not yet started does nothing.
        while (!server_.is_running())
            std::this_thread::yield();
    }

    ~Site() {
        // Order matters: a stalled answer waits on closing_, so it has to be released before the
        // server is stopped. thread_ is the last member and is therefore joined first, while the
        // server and the mutex still exist.
        closing_ = true;
        closing_.notify_all();
        server_.stop();
    }

    int port() const { return port_; }

    void serve(const std::string& path, Answer answer) {
        const std::lock_guard lock(mutex_);
        answers_[path] = std::move(answer);
    }

    std::vector<Visit> visits() const {
        const std::lock_guard lock(mutex_);
        return visits_;
    }

private:
    void respond(const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard lock(mutex_);
        visits_.push_back({request.method, request.path, request.get_header_value("Content-Type"), request.body});
        const Answer answer = answers_.contains(request.path) ? answers_.at(request.path) : Answer{.status = 404};

        response.status = answer.status;
        if (!answer.location.empty())
            response.set_header("Location", answer.location);

        if (answer.ending == Ending::Complete) {
            response.set_content(answer.body, kContentType);
            return;
        }
        // The library calls this after respond has returned, so the answer is captured by copy.
        // Returning false breaks the connection off; returning true asks for the next round, which
        // only Repeat does.
        const auto send = [this, answer](std::size_t, httplib::DataSink& sink) {
            const bool sent = sink.write(answer.body.data(), answer.body.size());
            if (answer.ending == Ending::Stall)
                closing_.wait(false);
            return sent && answer.ending == Ending::Repeat;
        };
        // A body of 10 bytes is announced as 20. An empty one is announced as 1, so that something
        // is still missing.
        if (answer.ending == Ending::Repeat)
            response.set_chunked_content_provider(kContentType, send);
        else
            response.set_content_provider(
                std::max<std::size_t>(1, 2 * answer.body.size()), kContentType,
                [send](std::size_t offset, std::size_t, httplib::DataSink& sink) { return send(offset, sink); });
    }

    mutable std::mutex mutex_;
    std::map<std::string, Answer> answers_;
    std::vector<Visit> visits_;
    std::atomic<bool> closing_ = false;
    httplib::Server server_;
    int port_ = 0;
    std::jthread thread_;
};

LoopbackServer::LoopbackServer() {
    setenv("no_proxy", "*", true);
    site_ = std::make_unique<Site>();
}

// Defined here because unique_ptr needs the complete Site to destroy it.
LoopbackServer::~LoopbackServer() = default;

int LoopbackServer::port() const {
    return site_->port();
}

std::string LoopbackServer::address(std::string_view path) const {
    return fmt::format("http://{}:{}{}", kHost, port(), path);
}

std::string LoopbackServer::serve(const std::string& path, Answer answer) {
    site_->serve(path, std::move(answer));
    return address(path);
}

std::vector<LoopbackServer::Visit> LoopbackServer::visits() const {
    return site_->visits();
}

} // namespace test
