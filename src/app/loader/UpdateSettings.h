#pragma once

#include <string>

namespace tarnvale {

/// Where updates come from, and whose they must be (docs/updates.md).
struct UpdateSettings {
    /// "host", "host:port", or either after "http://" or "https://". With none, nothing is asked.
    std::string server;
    /// The Ed25519 key that packages are signed with, as 64 hexadecimal digits. With none, every package is refused.
    std::string publicKey;
};

} // namespace tarnvale
