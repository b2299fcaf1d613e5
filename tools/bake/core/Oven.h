#pragma once

#include "bake/core/Cache.h"
#include "bake/core/OutputFolder.h"

namespace bake {

struct Options {
    std::filesystem::path output;
    std::filesystem::path cache;
    std::uintmax_t cacheLimit = std::uintmax_t(2) << 30;
    unsigned threads = 1;
    /// If not empty, only what has this text in its source or output is baked.
    std::string only;

    bool chooses(const std::string& source, const std::string& output) const {
        return source.find(only) != std::string::npos || output.find(only) != std::string::npos;
    }
};

/// What a bake did.
struct Report {
    /// The files and frames ("sheet/name") that were in no cache and had to be made, sorted.
    std::vector<std::string> made;
    /// How many seconds each of them took, slowest first.
    std::multimap<double, std::string, std::greater<>> times;
    int written = 0;
    int removed = 0;
    std::vector<std::string> problems;
};

/// Carries out a plan: leaves what is up to date, copies what the cache has, and makes the rest in parallel.
class Oven {
public:
    Oven(Plan& plan, Options options);

    Report bake();

private:
    struct FrameWork;
    struct SheetWork;

    bool isChosen(const Job& job) const;
    std::vector<SheetWork> chosenSheets() const;
    void prepare(SheetWork& sheet);
    void draw(FrameWork& frame);
    void pack(SheetWork& work);
    void run(const Job& job);

    /// From the cache if it is there; otherwise made now, and reported under `name`.
    Contents obtain(const std::string& name, const Key& key, const std::function<Contents()>& make);
    void deliver(const std::vector<std::string>& outputs, const Key& key, const Contents& contents);

    Plan& plan_;
    Options options_;
    Cache cache_;
    OutputFolder output_;
    std::mutex reportMutex_;
    Report report_;
};

} // namespace bake
