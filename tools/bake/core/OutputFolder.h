#pragma once

#include "bake/core/Plan.h"

namespace bake {

/// The folder that is baked into, with its record of which key each file was made from.
class OutputFolder {
public:
    explicit OutputFolder(std::filesystem::path root);

    /// Whether all of `outputs` were made from `key` and have not been touched since.
    bool holds(const std::vector<std::string>& outputs, const Key& key) const;
    void write(const std::vector<std::string>& outputs, const Key& key, const Contents& contents);
    /// Deletes the files that earlier bakes wrote and `wanted` does not know; nothing else in the folder is touched.
    int removeStale(const std::function<bool(const std::string&)>& wanted);
    void saveRecord() const;

private:
    std::string stampOf(const std::string& output, const Key& key) const;

    std::filesystem::path root_;
    mutable std::mutex mutex_;
    std::map<std::string, std::string> stamps_;
};

} // namespace bake
