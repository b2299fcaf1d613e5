#include "engine/net/Network.h"

#include "engine/system/Files.h"
#include "engine/system/TemporaryFolder.h"
#include "loopback/LoopbackServer.h"

#include <gmock/gmock.h>

#include <dlfcn.h>
#include <netdb.h>
#include <unistd.h>

#include <semaphore>

namespace {

constexpr std::string_view kUnansweredHost = "unanswered.invalid";
// Counts the lookups that have begun to hang, so a test can wait for that moment.
std::counting_semaphore<> unansweredLookups{0};

} // namespace

// Stands before the system's resolver, to play a name server that never answers.
// The C library's own declaration names its parameters differently.
// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
extern "C" int getaddrinfo(const char* name, const char* service, const addrinfo* hints, addrinfo** result) {
    // The name may be null, which is allowed when only a service is looked up.
    if (name && name == kUnansweredHost) {
        unansweredLookups.release();
        // `pause` returns after a handled signal, hence the loop.
        for (;;)
            pause();
    }
    // `RTLD_NEXT` finds the definition after this one, the system's own; a plain call would come
    // back here.
    return reinterpret_cast<decltype(&getaddrinfo)>(dlsym(RTLD_NEXT, "getaddrinfo"))(name, service, hints, result);
}

namespace engine {
namespace {

using namespace testing;
using Kind = http::Failure::Kind;
using Ending = test::LoopbackServer::Ending;

class NetworkTest : public Test {
protected:
    Network::OnDone record() {
        return [this](const http::Response& response) { responses_.push_back(response); };
    }
    // Also returns when no request is left, even if the condition never came true, so callers
    // check the outcome themselves.
    void runUntil(const std::function<bool()>& condition) {
        while (network_->busy() && !condition()) {
            // The long limit is no real wait: activity is expected to end it, and a missed wake-up
            // shows as a hang.
            network_->waitForActivity(1h);
            network_->poll();
        }
    }
    void finish() {
        runUntil([] { return false; });
    }
    /// A download of `file_` that has received half of its body and will get no more.
    Request stalledDownload() {
        // Shared, because the progress callback lives on with the request after this function has
        // returned.
        auto percent = std::make_shared<int>(0);
        Request request =
            network_->download(server_.serve("/stall", {.body = "half", .ending = Ending::Stall}), file_, {}, record(),
                               [percent](const http::Progress& progress) { *percent = progress.percent(); });
        runUntil([&] { return *percent == 50; });
        return request;
    }
    // Looks through all folders, so a partial download left under another name is found too.
    std::vector<std::string> filesLeft() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_.path()))
            if (entry.is_regular_file())
                names.push_back(entry.path().filename());
        return names;
    }

    test::LoopbackServer server_;
    TemporaryFolder folder_;
    // The folder `new` does not exist at first; a download has to make it.
    const std::filesystem::path file_ = folder_ / "new/package.zip";
    std::vector<http::Response> responses_;
    // Declared last and so destroyed first, while the list and the folder that its callbacks and
    // downloads use still exist.
    std::optional<Network> network_{std::in_place};
};

TEST_F(NetworkTest, PostsAFormAndAnswersOnlyFromPoll) {
    const Request request = network_->post(server_.serve("/ask", {.body = "reply"}),
                                           {{"version", "1.1.8"}, {"name", "a&b=关 c"}}, {}, record());
    // The wait may see activity, but the answer is handed over by `poll` alone.
    network_->waitForActivity(1h);
    EXPECT_THAT(responses_, IsEmpty());
    EXPECT_TRUE(request.pending());

    finish();
    EXPECT_FALSE(request.pending());
    EXPECT_THAT(responses_, ElementsAre(FieldsAre(Eq(std::nullopt), "reply")));
    // Keys and values are encoded byte by byte: `&` becomes %26, `=` %3D, the space %20 and not a
    // plus, and the Chinese character its three UTF-8 bytes.
    EXPECT_THAT(server_.visits(), ElementsAre(FieldsAre("POST", "/ask", "application/x-www-form-urlencoded",
                                                        "version=1.1.8&name=a%26b%3D%E5%85%B3%20c")));
    network_->waitForActivity(1h); // With nothing to wait for, this must return.
}

TEST_F(NetworkTest, DownloadsThroughARedirectWithProgress) {
    std::string content(700'000, '\0');
    // A period of 251 fits no power of two, so blocks that are lost or swapped change the content.
    for (std::size_t i = 0; i < content.size(); ++i)
        content[i] = char(i % 251);
    const auto moved = server_.serve(
        "/old", {.body = "moved", .status = 302, .location = server_.serve("/package", {.body = content})});

    std::vector<int> percents;
    // The limit equals the size of the body, which must still be let through.
    const Request request = network_->download(moved, file_, {.maxBytes = content.size()}, record(),
                                               [&](const auto& progress) { percents.push_back(progress.percent()); });
    finish();

    ASSERT_THAT(responses_, ElementsAre(FieldsAre(Eq(std::nullopt), "")));
    EXPECT_TRUE(readFile(file_) == content);
    // The partial file has been renamed or removed, and the redirect's own body is not kept.
    EXPECT_THAT(filesLeft(), ElementsAre("package.zip"));
    EXPECT_THAT(percents, Contains(100));
    EXPECT_TRUE(std::ranges::is_sorted(percents));
}

TEST_F(NetworkTest, FailuresHaveAKindAndAReasonAndChangeNoFile) {
    writeFile(file_, "earlier");
    const std::string good = server_.serve("/good", {.body = "eleven long"});
    const std::string block(4096, 'x');
    const std::string silent = server_.serve("/silent", {.ending = Ending::Stall});
    const struct {
        std::string address;
        Kind kind;
        http::Limits limits;
    } cases[] = {
        {"", Kind::Address},
        {"file://" + file_.string(), Kind::Address},
        {good.substr(std::size("http:/")), Kind::Address},
        {good + std::string(1, '\0') + "hidden", Kind::Address},
        {server_.serve("/ftp", {.status = 302, .location = "ftp://127.0.0.1:1/x"}), Kind::Address},
        {server_.serve("/circle", {.status = 302, .location = "/circle"}), Kind::Address},
        {"http://127.0.0.1:1/", Kind::Connection},
        {server_.serve("/broken", {.body = block, .ending = Ending::BreakOff}), Kind::Connection},
        {server_.address("/unknown"), Kind::Status},
        {server_.serve("/error", {.body = "sorry", .status = 500}), Kind::Status},
        {server_.serve("/nowhere", {.body = "moved", .status = 302}), Kind::Status},
        {good, Kind::TooLarge, {.maxBytes = 10}},
        {server_.serve("/endless", {.body = block, .ending = Ending::Repeat}), Kind::TooLarge},
        {server_.serve("/detour", {block, 302, good, Ending::Repeat}), Kind::TooLarge},
        {silent, Kind::Timeout, {.totalTimeout = 0.05s, .stallTimeout = 1h}},
    };
    for (const auto& [address, kind, limits] : cases) {
        SCOPED_TRACE(address);
        responses_.clear();
        const Request post = network_->post(address, {}, limits, record());
        const Request download = network_->download(address, file_, limits, record());
        // Even an address that is refused outright is reported later, from `poll`, and not while
        // the request is being started.
        EXPECT_THAT(responses_, IsEmpty());
        finish();

        // Both requests fail alike, with some reason in words and no body.
        const auto failed = FieldsAre(Optional(FieldsAre(kind, Not(IsEmpty()))), "");
        EXPECT_THAT(responses_, ElementsAre(failed, failed));
        EXPECT_THAT(filesLeft(), ElementsAre("package.zip"));
        // The download was aimed at an existing file, which stays as it was until a new one is
        // complete.
        EXPECT_EQ(readFile(file_), "earlier");
    }
}

TEST_F(NetworkTest, GivesUpOnAStalledTransfer) {
    const Request request =
        network_->download(server_.serve("/silent", {.ending = Ending::Stall}), file_, {.stallTimeout = 1s}, record());
    finish();
    EXPECT_THAT(responses_, ElementsAre(FieldsAre(Optional(FieldsAre(Kind::Timeout, _)), "")));
}

TEST_F(NetworkTest, ReportsAFileThatCannotBeWritten) {
    writeFile(file_, "in the way");
    const std::string address = server_.serve("/package", {.body = "content"});
    // A file stands where a folder would be needed; the other target is itself a folder.
    const Request underAFile = network_->download(address, file_ / "inside", {}, record());
    const Request overAFolder = network_->download(address, file_.parent_path(), {}, record());
    finish();

    const auto failed = FieldsAre(Optional(FieldsAre(Kind::File, HasSubstr(folder_.path().string()))), "");
    EXPECT_THAT(responses_, ElementsAre(failed, failed));
    EXPECT_THAT(filesLeft(), ElementsAre("package.zip"));
}

TEST_F(NetworkTest, ARetryCancelsTheRequestThatItReplaces) {
    Request request = stalledDownload();
    // The new download starts before the assignment drops the old one, so for a moment both aim at
    // the same file. Clearing up after the old one must not touch the new one's data.
    request = network_->download(server_.serve("/package", {.body = "whole"}), file_, {}, record());
    finish();

    // A single answer: the cancelled request does not call back.
    EXPECT_THAT(responses_, ElementsAre(Property(&http::Response::ok, true)));
    EXPECT_EQ(readFile(file_), "whole");
    EXPECT_THAT(filesLeft(), ElementsAre("package.zip"));
}

TEST_F(NetworkTest, CallbacksMayCancelAndStartRequests) {
    const std::string address = server_.serve("/package", {.body = "content"});
    Request first;
    Request second;
    // The progress callback cancels the request it belongs to and starts a post, whose callback in
    // turn replaces its own request. `address` is captured by value, so reading it afterwards
    // checks that a running callback is kept alive.
    first = network_->download(address, file_, {}, record(), [&, address](const http::Progress&) {
        first = {};
        second = network_->post(address, {}, {}, [&, address](const http::Response&) {
            second = network_->post(address, {}, {}, record());
            EXPECT_THAT(address, EndsWith("/package")); // What a callback holds lasts until it returns.
        });
    });
    finish();

    // The first request was cancelled and the second has its own callback, so only the third is
    // recorded.
    EXPECT_THAT(responses_, ElementsAre(FieldsAre(Eq(std::nullopt), "content")));
    EXPECT_THAT(filesLeft(), IsEmpty());
}

TEST_F(NetworkTest, ShuttingDownCancelsEverything) {
    const Request survivor = stalledDownload();
    // The callback owns another request, so destroying the callbacks during shutdown cancels a
    // request in the middle of it.
    const Request owner = network_->post(server_.address("/stall"), {}, {},
                                         [owned = std::make_shared<Request>(stalledDownload())](const auto&) {});
    network_.reset();

    // A request may outlive its network and still be asked.
    EXPECT_FALSE(survivor.pending());
    EXPECT_THAT(responses_, IsEmpty());
    EXPECT_THAT(filesLeft(), IsEmpty());
}

TEST_F(NetworkTest, ANameLookupThatNeverEndsHoldsNothingUp) {
    const std::string address = "http://" + std::string(kUnansweredHost);
    const Request patient = network_->post(address, {}, {.connectTimeout = 1h}, record());
    // Waits until the first lookup is really stuck, so that the second request is made while it
    // hangs.
    unansweredLookups.acquire();
    const Request hasty = network_->post(address, {}, {.connectTimeout = 0.05s}, record());
    runUntil([&] { return !hasty.pending(); });
    // Has to return although the lookup never will.
    network_.reset();

    // The hasty request alone has answered; the patient one was cancelled in silence.
    EXPECT_THAT(responses_, ElementsAre(FieldsAre(Optional(FieldsAre(Kind::Timeout, _)), "")));
}

} // namespace
} // namespace engine
