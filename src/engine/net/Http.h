// What is said to the network and what it answers.
#pragma once

#include "engine/system/Time.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::http {

/// Names and values, in the order in which they are sent.
using Form = std::vector<std::pair<std::string, std::string>>;

/// When to give a request up. The times are real ones, also under a virtual clock.
struct Limits {
    /// For looking the name up and connecting.
    Seconds connectTimeout = 30s;
    /// For the whole request.
    std::optional<Seconds> totalTimeout;
    /// For a connection over which nothing arrives. In the middle of a body it is noticed some six seconds late.
    Seconds stallTimeout = 30s;
    /// For the body of the answer.
    std::uint64_t maxBytes = 1 << 20;
};

/// What to ask of a server.
struct Query {
    std::string address;
    /// The encoded form of a POST; nothing for a GET.
    std::optional<std::string> form;
    Limits limits;
};

/// How much of a body has arrived.
struct Progress {
    std::uint64_t received = 0;
    /// Nothing when the server does not say.
    std::optional<std::uint64_t> total;

    /// From 0 to 100, rounded down; 0 when the total is unknown.
    int percent() const { return total.value_or(0) > 0 ? int(received * 100 / *total) : 0; }
    bool operator==(const Progress&) const = default;
};

/// Why a request came to nothing.
struct Failure {
    enum class Kind {
        Address,    ///< It is not an http or https address, or redirects to such a one or without end.
        Connection, ///< The server could not be found, reached or trusted, or broke off.
        Timeout,
        Status, ///< The server answered with anything but success.
        TooLarge,
        File, ///< The download could not be written.
    };

    Kind kind;
    /// One line for the log.
    std::string reason;
};

/// How a request ended.
struct Response {
    std::optional<Failure> failure;
    /// Empty for a download and after a failure.
    std::string body;

    bool ok() const { return !failure; }
};

/// Whether `address` begins with "http://" or "https://" and is free of spaces and control characters.
bool isWebAddress(std::string_view address);

/// As "a=1&b=2", with whatever could be mistaken for that structure escaped.
std::string encode(const Form& form);

} // namespace engine::http
