/*
 * Carries out one HTTP exchange on the calling thread, using a libcurl multi handle because its
 * wait can be interrupted from another thread. `fetch` screens the address and builds an
 * `Exchange`, whose constructor sets the options; `run` then drives the transfer while libcurl
 * calls back with body bytes and traffic counts. The callbacks can only tell the library to abort,
 * so they leave the reason in members, which `run` and `outcome` turn into an exception or a
 * `Failure`.
 */
#include "engine/net/Fetch.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <exception>
#include <memory>

namespace engine::http {
namespace {

using Kind = Failure::Kind;

// Set for redirects too, so that a server cannot send the exchange on to a file address, for
// example.
constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 5;
/// Only an upper bound: the library wakes for its sockets and its own timers.
constexpr int kLongestWaitMs = 1000;

/// `span` in whole units, and never the 0 that the library takes for "no limit".
template <class Unit>
long atLeastOne(Seconds span) {
    // Rounds up, so a limit is never cut short: 30 s stays 30 in seconds and is 30000 in
    // milliseconds, while 0 s becomes 1.
    return std::max<long>(1, std::chrono::ceil<Unit>(span).count());
}

Kind kindOf(CURLcode code) {
    switch (code) {
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
    case CURLE_TOO_MANY_REDIRECTS: return Kind::Address;
    case CURLE_OPERATION_TIMEDOUT: return Kind::Timeout;
    default: return Kind::Connection;
    }
}

/// One query in the library's hands.
class Exchange {
public:
    Exchange(const Query& query, const Receiver& receiver);
    ~Exchange() { curl_multi_remove_handle(multi_.get(), easy_.get()); }

    std::optional<Failure> run(std::stop_token stop);

private:
    static std::size_t onBody(char* bytes, std::size_t, std::size_t count, void* self);
    static int onTraffic(void* self, curl_off_t, curl_off_t received, curl_off_t, curl_off_t);

    template <class T>
    void set(CURLoption option, T value) {
        // A later success does not clear an earlier error, so the constructor can set everything
        // without checks and `run` reports the failure before it starts.
        if (const CURLcode code = curl_easy_setopt(easy_.get(), option, value); code != CURLE_OK)
            setUp_ = code;
    }
    bool receive(std::string_view bytes);
    std::optional<Failure> outcome(CURLcode code) const;

    // Only a reference, so the receiver must live until `run` has returned.
    const Receiver& receiver_;
    const std::uint64_t maxBytes_;
    Progress progress_;
    bool tooLarge_ = false;
    std::exception_ptr thrown_; ///< Exceptions cannot pass through the library.
    CURLcode setUp_ = CURLE_OK;
    std::array<char, CURL_ERROR_SIZE> detail_{};
    // Declared before `easy_` and so cleaned up after it; the destructor has by then detached the
    // one from the other.
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{curl_multi_init(), curl_multi_cleanup};
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{curl_easy_init(), curl_easy_cleanup};
};

Exchange::Exchange(const Query& query, const Receiver& receiver)
    : receiver_(receiver), maxBytes_(query.limits.maxBytes) {
    set(CURLOPT_URL, query.address.c_str());
    // Setting the fields is what makes the request a POST, even with an empty form. The library
    // keeps its own copy of them.
    if (query.form)
        set(CURLOPT_COPYPOSTFIELDS, query.form->c_str());

    set(CURLOPT_PROTOCOLS_STR, kProtocols);
    set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, kMostRedirects);
    set(CURLOPT_FAILONERROR, 1L);

    const Limits& limits = query.limits;
    set(CURLOPT_CONNECTTIMEOUT_MS, atLeastOne<std::chrono::milliseconds>(limits.connectTimeout));
    // Without a total, a long download may go on for as long as bytes keep arriving.
    if (limits.totalTimeout)
        set(CURLOPT_TIMEOUT_MS, atLeastOne<std::chrono::milliseconds>(*limits.totalTimeout));
    set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    set(CURLOPT_LOW_SPEED_TIME, atLeastOne<std::chrono::seconds>(limits.stallTimeout));
    set(CURLOPT_NOSIGNAL, 1L);
    // Without this, a timeout or a cancellation waits for the name lookup to end, however long that takes.
    set(CURLOPT_QUICK_EXIT, 1L);

    set(CURLOPT_ERRORBUFFER, detail_.data());
    set(CURLOPT_WRITEFUNCTION, &Exchange::onBody);
    set(CURLOPT_WRITEDATA, this);
    set(CURLOPT_XFERINFOFUNCTION, &Exchange::onTraffic);
    set(CURLOPT_XFERINFODATA, this);
    set(CURLOPT_NOPROGRESS, 0L);
}

std::optional<Failure> Exchange::run(std::stop_token stop) {
    if (setUp_ != CURLE_OK)
        return outcome(setUp_);

    // Interrupts the poll below from whichever thread requests the stop. If that has already
    // happened, the callback runs right here and the loop is never entered.
    const std::stop_callback wake(stop, [this] { curl_multi_wakeup(multi_.get()); });
    CURLMcode state = curl_multi_add_handle(multi_.get(), easy_.get());
    while (state == CURLM_OK && !stop.stop_requested()) {
        int ignored = 0;
        state = curl_multi_perform(multi_.get(), &ignored);
        // Comes before the result is read, because the library knows such an end only as a failed
        // write.
        if (thrown_)
            std::rethrow_exception(thrown_);
        // There is a single transfer on this handle, so the first message is its end.
        if (const CURLMsg* done = curl_multi_info_read(multi_.get(), &ignored))
            return outcome(done->data.result);
        if (state == CURLM_OK)
            state = curl_multi_poll(multi_.get(), nullptr, 0, kLongestWaitMs, nullptr);
    }
    // Reached by a stop or by an error of the multi handle itself; a stop counts as a connection
    // failure.
    return Failure{Kind::Connection, state == CURLM_OK ? "cancelled" : curl_multi_strerror(state)};
}

// The library passes 1 as the unnamed size, so `count` is in bytes. Returning anything else than
// `count` ends the transfer.
std::size_t Exchange::onBody(char* bytes, std::size_t, std::size_t count, void* self) {
    auto& exchange = *static_cast<Exchange*>(self);
    try {
        return exchange.receive({bytes, count}) ? count : CURL_WRITEFUNC_ERROR;
    } catch (...) {
        exchange.thrown_ = std::current_exception();
        return CURL_WRITEFUNC_ERROR;
    }
}

// The body of a redirect never reaches `onBody`, but it must not go on for ever either.
int Exchange::onTraffic(void* self, curl_off_t, curl_off_t received, curl_off_t, curl_off_t) {
    auto& exchange = *static_cast<Exchange*>(self);
    // The limit itself is still allowed: with 1048576 bytes, only byte 1048577 sets the flag. Once
    // set it stays set, and the nonzero return aborts.
    exchange.tooLarge_ |= std::uint64_t(received) > exchange.maxBytes_;
    return exchange.tooLarge_;
}

bool Exchange::receive(std::string_view bytes) {
    curl_off_t announced = -1;
    curl_easy_getinfo(easy_.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
    // The library gives -1 for an unknown length, which leaves the total empty.
    if (announced >= 0)
        progress_.total = announced;
    progress_.received += bytes.size();

    // The announced length counts as well: with a limit of 1000, a first piece of 100 bytes out of
    // 5000 is already refused, and the receiver gets none of it.
    tooLarge_ |= std::max(progress_.received, progress_.total.value_or(0)) > maxBytes_;
    if (!tooLarge_)
        receiver_(bytes, progress_);
    return !tooLarge_;
}

std::optional<Failure> Exchange::outcome(CURLcode code) const {
    // Asked first, because an abort for size reaches this point as a mere write or callback error.
    if (tooLarge_)
        return Failure{Kind::TooLarge, fmt::format("the answer is larger than {} bytes", maxBytes_)};
    // An HTTP error passes on to the status check, whose message names the number. The detail
    // buffer may be empty, hence the general text as a fallback.
    if (code != CURLE_OK && code != CURLE_HTTP_RETURNED_ERROR)
        return Failure{kindOf(code), detail_.front() ? detail_.data() : curl_easy_strerror(code)};

    long status = 0;
    curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
    // The library itself fails only statuses from 400 up, so a 304 is caught here.
    if (status < 200 || status > 299)
        return Failure{Kind::Status, fmt::format("the server answered with status {}", status)};
    return std::nullopt;
}

} // namespace

std::optional<Failure> fetch(const Query& query, std::stop_token stop, const Receiver& receiver) {
    if (!isWebAddress(query.address))
        return Failure{Kind::Address, "not an http or https address"};
    return Exchange(query, receiver).run(stop);
}

} // namespace engine::http
