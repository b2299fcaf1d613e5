#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stop_token>
#include <string>
#include <vector>

struct zip;

namespace tarnvale {

/// A content package that can be trusted: a zip of resources, followed by its signature.
class Package {
public:
    static constexpr std::uint64_t kLargestDownload = 256 << 20;
    static constexpr std::uint64_t kLargestFile = 64 << 20;
    static constexpr std::uint64_t kLargestUnpacked = 1 << 30;
    static constexpr std::int64_t kMostEntries = 20'000;

    /// Throws `engine::Error` unless `bytes` are signed with the key, and every entry is a plain resource of a sane
    /// size that stays within the folder it is unpacked into.
    Package(std::string bytes, std::string_view publicKey);

    /// Files that are there already are replaced, never written into. Throws `engine::Error`, also when stopped.
    void unpack(const std::filesystem::path& folder, std::stop_token stop = {}) const;

private:
    struct Entry {
        std::uint64_t index;
        std::string name;
        std::uint64_t size;
    };

    void listEntries();
    std::string read(const Entry& entry) const;

    const std::string bytes_; ///< The archive reads from here, so what was verified is what is unpacked.
    std::unique_ptr<zip, void (*)(zip*)> archive_;
    std::vector<Entry> entries_;
};

} // namespace tarnvale
