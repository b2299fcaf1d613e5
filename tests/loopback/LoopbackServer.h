#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace test {

/// A web server on a free port of this computer that gives prepared answers, well or badly. It switches proxies off
/// for the whole process, so that requests reach it whatever the environment says.
class LoopbackServer {
public:
    /// What follows the body.
    enum class Ending {
        Complete,
        BreakOff, ///< Twice the body is announced, and the connection is closed after the first half.
        Stall,    ///< Twice the body is announced, and the second half never comes.
        Repeat,   ///< No length is announced, and the body is sent again and again.
    };
    struct Answer {
        std::string body;
        int status = 200;
        /// Where a redirect leads.
        std::string location;
        Ending ending = Ending::Complete;
    };
    struct Visit {
        std::string method;
        std::string path;
        std::string contentType;
        std::string body;
    };

    LoopbackServer();
    ~LoopbackServer();

    int port() const;
    /// The full address of `path`, which begins with a slash.
    std::string address(std::string_view path = "") const;

    /// Answers GET and POST for `path` from now on, and returns its address. Other paths are not found.
    std::string serve(const std::string& path, Answer answer);
    /// The requests so far, in order.
    std::vector<Visit> visits() const;

private:
    class Site;
    std::unique_ptr<Site> site_;
};

} // namespace test
