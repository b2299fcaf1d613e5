#pragma once

#include "app/configs/Preload.h"
#include "engine/render/SheetAtlas.h"
#include "engine/render/Texture.h"
#include "engine/system/Handle.h"

#include <deque>
#include <functional>
#include <vector>

namespace tarnvale {

/// Loads a scene's pictures in the background, one at a time, and holds them until it is released or destroyed.
class ResAsyncManager : public engine::Tracked {
public:
    /// `onPercent` hears of each entry loaded, and of exactly 100 with the last.
    explicit ResAsyncManager(std::function<void(int percent)> onPercent) : callback_(std::move(onPercent)) {}
    ~ResAsyncManager() { release(); }

    /// An empty name is skipped.
    void addResource(std::string name, kResType kind, engine::PixelFormat format = engine::PixelFormat::RGBA4444);
    /// Returns false when nothing was added. The textures come first, from the last added, and then the sheets.
    bool start();
    /// Lets go of what was loaded, and frees whatever else nothing uses any more.
    void release();

    /// From now until it is released, the sheets of the figures that are read are gathered on shared pages, as a
    /// battle's view gathers them.
    void gatherSheets();
    /// Holds on to something read ahead until it is released.
    void keep(std::shared_ptr<const void> resource);
    /// Has the sheets and the pages that it holds sent to the graphics card in the next frames, ahead of their first
    /// drawing.
    void sendAhead() const;

private:
    struct Entry {
        std::string resName;
        kResType resType;
        engine::PixelFormat pixelFormat;
    };

    void requestNext();
    void complete(const Entry& entry, std::shared_ptr<engine::Texture> texture);

    std::function<void(int)> callback_;
    std::vector<Entry> resArray_;
    std::deque<Entry> waiting_;
    std::vector<std::pair<std::shared_ptr<engine::Texture>, kResType>> textureArray_;
    std::vector<std::shared_ptr<const void>> kept_;
    std::optional<engine::SheetAtlas> atlas_;
};

} // namespace tarnvale
