#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace test {

/// Makes content packages, sound or hostile, and signs them with a key made up on the spot.
class Publisher {
public:
    struct File {
        std::string name;
        std::string bytes;
        bool isLink = false;
    };

    Publisher();

    std::string publicKey() const;
    static std::string archive(const std::vector<File>& files);
    std::string sign(const std::string& archive) const;
    std::string package(const std::vector<File>& files) const { return sign(archive(files)); }

private:
    std::array<unsigned char, 32> publicKey_{};
    std::array<unsigned char, 64> secretKey_{};
};

/// The same archive, but every entry claims to unpack to `size` bytes.
std::string claimingSize(std::string archive, std::uint32_t size);

/// The files under `folder` and what they hold, by their paths within it.
std::map<std::string, std::string> filesIn(const std::filesystem::path& folder);

} // namespace test
