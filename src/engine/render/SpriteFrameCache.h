#pragma once

#include "engine/render/SpriteSheet.h"
#include "engine/system/Service.h"

namespace engine {

/// Finds pictures by name. A name with a slash is a file; a bare name is a frame, whose sheet is looked up in the
/// baked index and loaded if it is not yet.
class SpriteFrameCache : public Service<SpriteFrameCache> {
public:
    static constexpr std::string_view kIndexFile = "frames.index";

    /// Never null: a picture that does not exist is logged as an error, and draws nothing.
    Picture get(std::string_view name);
    /// Whether `get` would find it.
    bool exists(std::string_view name);
    /// The picture file that `get` would read the picture from: itself if it is a file, else its sheet's. Nothing for
    /// a frame that the index does not know.
    std::optional<std::string> fileOf(std::string_view name);

    /// Loads a sheet ahead of its use. `path` is its frame list.
    void addSheet(std::string_view path);
    /// Lets go of a sheet; sprites that show its frames keep them.
    void removeSheet(std::string_view path);
    bool hasSheet(std::string_view path) const { return sheets_.contains(path); }
    /// Lets go of every sheet of which no frame is in use.
    void removeUnused();
    /// Lets go of every sheet and of the index, for when the files have changed.
    void clear();

private:
    using Index = std::map<std::string, std::string, std::less<>>;

    Index& index();

    std::map<std::string, SpriteSheet, std::less<>> sheets_;
    std::optional<Index> index_;
};

} // namespace engine
