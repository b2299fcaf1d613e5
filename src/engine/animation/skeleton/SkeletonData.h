#pragma once

#include "engine/animation/skeleton/SkeletonAnimation.h"
#include "engine/system/Document.h"

#include <memory>

namespace engine {

/// What all figures of one kind share: bones, the pictures that hang on them, skins and animations.
struct SkeletonData {
    struct Bone {
        std::string name;
        std::optional<std::size_t> parent; ///< Always earlier in the list.
        Vec2 position;
        float rotation = 0;
        Vec2 scale{1, 1};
    };
    /// A place on a bone that shows one of its attachments at a time.
    struct Slot {
        std::string name;
        std::size_t bone = 0;
        std::vector<std::string> attachments;
        SlotPose rest;
        bool additive = false;
    };
    struct Picture {
        std::size_t frame = 0; ///< Among `frames`.
        Rect rect;             ///< Where the untrimmed frame lies on its bone.
    };
    struct Skin {
        std::string name;
        std::vector<std::vector<std::optional<Picture>>> pictures; ///< By slot, then by attachment.
    };

    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::vector<Skin> skins;         ///< The first is worn until another is chosen.
    std::vector<std::string> frames; ///< Names in the skeleton's own sheet.
    std::vector<SkeletonAnimation> animations;

    /// Reads the resource `<base>.skel`. Throws `Error`, naming the file.
    static std::shared_ptr<const SkeletonData> load(std::string_view base);
    /// Throws when the document does not describe a sound skeleton.
    static SkeletonData parse(const Json& document);

    const SkeletonAnimation* findAnimation(std::string_view name) const;
    const Skin* findSkin(std::string_view name) const;
    std::optional<std::size_t> findBone(std::string_view name) const;
};

} // namespace engine
