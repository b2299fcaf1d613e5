#pragma once

#include "bake/core/Oven.h"
#include "engine/system/TemporaryFolder.h"

namespace bake {

/// Sources by their paths under `assets/`.
using SourceFiles = std::map<std::string, std::string>;

/// A tiny project of its own, with sources, a cache and an output folder, baked by all the real steps.
class Bakery {
public:
    explicit Bakery(const SourceFiles& sources = {});

    void write(const std::string& source, std::string_view text) const;
    void remove(const std::string& source) const;
    Report bake() const;

    std::filesystem::path assets() const { return folder_ / "assets"; }
    bool has(const std::string& output) const { return exists(options.output / output); }
    Image picture(const std::string& output) const;
    engine::Json document(const std::string& output) const;

    Options options;

private:
    engine::TemporaryFolder folder_;
};

/// A picture of 8 x 8 units.
std::string svg(std::string_view body, std::string_view rootAttributes = "");

} // namespace bake
