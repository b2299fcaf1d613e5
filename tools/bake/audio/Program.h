#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bake::audio {

/// Another program that the baker runs, and the package that provides it.
struct Program {
    const char* name;
    const char* package;

    /// Runs it in `folder`, without a shell, and returns all it printed. Throws `engine::Error` if it is not
    /// installed or fails.
    std::string run(const std::vector<std::string>& arguments, const std::filesystem::path& folder) const;
};

} // namespace bake::audio
