#pragma once

#include "bake/core/Plan.h"
#include "bake/figures/Outfit.h"
#include "engine/animation/skeleton/SkeletonData.h"

namespace bake {

/// A character or an effect, dressed and ready to be posed or baked. Its const functions may be called from any
/// thread; all throw on a bad source.
class Figure {
public:
    /// Quick, since it runs in every bake: nothing is drawn or animated until it is asked for.
    Figure(Description description, const Wardrobe& wardrobe);

    const Description& description() const { return description_; }
    const Key& key() const { return key_; }

    /// For posing. Its pictures have no size: `raster` gives that.
    std::shared_ptr<const engine::SkeletonData> skeleton() const;
    const Drawing::Raster& raster(const std::string& frame, float density) const;
    /// The `.skel`, the `.png` and the `.plist`.
    Contents bake() const;

private:
    /// The frame of each variant.
    using Frames = std::map<std::string, std::string>;

    void dress(const std::string& skin, const Outfit& outfit);
    std::string addDrawing(std::string name, std::unique_ptr<Drawing> drawing);
    const engine::Json& document() const;
    engine::Json compileBones() const;
    engine::Json compileSlots(const std::vector<std::string>& slots) const;

    Description description_;
    Key key_;
    /// By slot: those that its animations ask for.
    std::map<std::string, std::set<std::string>> variants_;
    /// By skin, then by slot.
    std::map<std::string, std::map<std::string, Frames>> skins_;
    std::map<std::string, std::unique_ptr<Drawing>> drawings_;
    Memo<std::shared_ptr<const engine::Json>> document_;
    Memo<std::shared_ptr<const engine::SkeletonData>> skeleton_;
};

} // namespace bake
