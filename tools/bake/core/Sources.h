#pragma once

#include "engine/system/Document.h"

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

/// The files under `assets/`, named by their paths from there: "art/style/palette.css".
class Sources {
public:
    explicit Sources(std::filesystem::path root) : root_(std::move(root)) {}

    /// The files at any depth under `folder` whose names end in `suffix`, sorted, hidden ones left out.
    std::vector<std::string> list(const std::string& folder, std::string_view suffix = "") const;
    bool exists(const std::string& source) const;
    std::filesystem::path locate(const std::string& source) const { return root_ / source; }

    /// Throws `engine::Error` if there is no such file.
    std::string read(const std::string& source) const;
    /// Throws `SourceError` if the file is not JSON or gives one key twice.
    engine::Json readJson(const std::string& source) const;

private:
    std::filesystem::path root_;
};

/// What is left of `source` between `folder` and its extension: ("layouts/hero/Bag.json", "layouts") is "hero/Bag".
std::string nameWithin(std::string_view source, std::string_view folder);

} // namespace bake
