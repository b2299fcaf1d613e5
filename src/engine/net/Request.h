#pragma once

#include "engine/system/Handle.h"

#include <cstdint>

namespace engine {

class Network;

/// Owns a request to the `Network`. Destroying or overwriting it cancels the request, and no callback comes after
/// that. It may outlive the network.
class [[nodiscard]] Request {
public:
    Request() = default;
    Request(Request&& other) noexcept;
    Request& operator=(Request&& other) noexcept;
    ~Request();

    /// True until the request is answered or cancelled.
    bool pending() const;

private:
    friend class Network;
    using Id = std::uint64_t;

    Request(Network& network, Id id);

    Handle<Network> network_;
    Id id_ = 0;
};

} // namespace engine
