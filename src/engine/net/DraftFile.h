#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace engine {

/// A file that is written under another name, and takes its own only when it is whole. Otherwise it is deleted.
/// Making one touches nothing; the other operations throw `Error`, naming the file.
class DraftFile {
public:
    /// `serial` tells apart drafts of the same file.
    DraftFile(std::filesystem::path file, std::uint64_t serial);
    ~DraftFile();

    /// Makes the draft, and its folders as needed.
    void open();
    void append(std::string_view bytes);
    void commit();

private:
    void checkStream() const;

    std::filesystem::path file_;
    std::filesystem::path draft_;
    std::ofstream stream_;
};

} // namespace engine
