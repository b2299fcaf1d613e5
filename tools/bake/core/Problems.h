#pragma once

#include "engine/system/Error.h"

#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace bake {

/// A fault in another file than the job's own source, such as a library that it uses.
class SourceError : public std::runtime_error {
public:
    SourceError(std::string source, const std::string& reason)
        : std::runtime_error(reason), source_(std::move(source)) {}

    const std::string& source() const { return source_; }

private:
    std::string source_;
};

/// What the exception says, without the JSON library's "[json.exception...]" before it.
std::string reasonOf(const std::exception& failure);

/// Runs `work` and lays whatever it throws at the door of `source`, unless some file is already blamed for it.
template <class Work>
auto blaming(const std::string& source, Work work) {
    try {
        return work();
    } catch (const SourceError&) {
        throw;
    } catch (const std::exception& failure) {
        throw SourceError(source, reasonOf(failure));
    }
}

/// Everything that is wrong with the sources, collected from all threads so that one bake reports it all.
class Problems {
public:
    void add(const std::string& source, std::string_view reason);
    /// Runs `work`; if it throws, notes the reason and gives false.
    bool attempt(const std::string& source, const std::function<void()>& work);

    /// "source: reason", sorted, each only once.
    std::vector<std::string> lines() const;

private:
    mutable std::mutex mutex_;
    std::set<std::string> lines_;
};

} // namespace bake
