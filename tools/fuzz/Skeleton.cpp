// A skeleton document, read and then played: every animation on every skin, posed at its start, middle and end.
#include "Checksum.h"
#include "engine/animation/skeleton/SkeletonPlayer.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace engine;
    std::shared_ptr<const SkeletonData> skeleton;
    try {
        skeleton = std::make_shared<const SkeletonData>(
            SkeletonData::parse(parseDocument(fuzz::withChecksum({reinterpret_cast<const char*>(data), size}))));
    } catch (const std::exception&) {
        return 0; // Refused, as a damaged file is.
    }

    SkeletonPlayer player(skeleton);
    for (const SkeletonData::Skin& skin : skeleton->skins) {
        player.setSkin(skin.name);
        for (const SkeletonAnimation& animation : skeleton->animations) {
            player.setAnimation(animation.name, {.loop = true, .fade = 0.1s});
            for (int step = 0; step < 3; ++step) {
                player.update(animation.duration / 2);
                player.bounds();
                for (const SkeletonData::Bone& bone : skeleton->bones)
                    player.boneTransform(bone.name);
            }
        }
    }
    return 0;
}
