#pragma once

#include "engine/system/Service.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The folder that holds the running program.
std::filesystem::path programFolder();

/// The whole of a file. Throws `Error`, naming the file.
std::string readFile(const std::filesystem::path& file);
/// Replaces a file, making its folders as needed; no reader sees it half written. Throws `Error`, naming the file.
void writeFile(const std::filesystem::path& file, std::string_view bytes);

/// Finds the game's resources by the paths it asks for, such as "resources/UI/UI_common.png".
class Files : public Service<Files> {
public:
    /// Each search path is tried under each of `roots` in turn, so whatever the first root holds (downloaded
    /// content) wins over the second (what came with the program).
    explicit Files(const std::vector<std::filesystem::path>& roots, const std::vector<std::string>& searchPaths = {""});

    std::optional<std::filesystem::path> find(std::string_view path) const;
    bool exists(std::string_view path) const { return find(path).has_value(); }
    /// Like `find`, but throws `Error` when there is no such resource.
    std::filesystem::path locate(std::string_view path) const;
    std::string read(std::string_view path) const { return readFile(locate(path)); }

private:
    std::vector<std::filesystem::path> folders_;
};

} // namespace engine
