#include "engine/ui/Layout.h"

#include "engine/animation/ParticleEffect.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/system/ResourceCache.h"
#include "engine/ui/NodeReader.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <set>

namespace engine {
namespace {

/// The picture files of the pictures that `json` names, into `pictures`, and those of its figures' sheets and its
/// particles into `figures`.
void gatherPictures(const Json& json, std::set<std::string, std::less<>>& pictures,
                    std::set<std::string, std::less<>>& figures) {
    if (json.is_string()) {
        const auto& value = json.get_ref<const std::string&>();
        if (value.ends_with(".png"))
            if (auto file = SpriteFrameCache::current().fileOf(value))
                pictures.insert(*std::move(file));
        return;
    }
    if (json.is_object() && json.value("type", "") == "Skeleton" && json.contains("file"))
        figures.insert(json.at("file").get<std::string>() + ".png");
    if (json.is_object() && json.value("type", "") == "Particles" && json.contains("file"))
        std::ranges::copy(ParticleEffect::picturesOf(json.at("file").get<std::string>()),
                          std::inserter(figures, figures.end()));
    if (json.is_structured())
        for (const Json& item : json)
            gatherPictures(item, pictures, figures);
}

struct LayoutFile {
    explicit LayoutFile(std::string_view path) {
        readDocument(path, [this](const Json& document) { root = document; });
        std::set<std::string, std::less<>> named, figures;
        gatherPictures(root, named, figures);
        pictures.assign(named.begin(), named.end());
        figures.merge(named);
        everyPicture.assign(figures.begin(), figures.end());
    }

    Json root;
    std::vector<std::string> pictures;     ///< The files of the pictures that its nodes name, in order of name.
    std::vector<std::string> everyPicture; ///< Those and its figures' and particles' pictures.
};

} // namespace

// A figure's sheet may already stand on a shared page, out of the texture cache: only the named pictures are sure
// to be read from their files.
void Layout::prefetch(std::string_view file) {
    for (const std::string& picture : ResourceCache::current().require<LayoutFile>(file)->pictures)
        TextureCache::current().prefetch(picture);
}

std::vector<std::string> Layout::picturesOf(std::string_view file) {
    return ResourceCache::current().require<LayoutFile>(file)->everyPicture;
}

Layout::Layout(std::string_view file) {
    // Its pictures are decoded side by side while the nodes are made, each node then waiting only for its own.
    prefetch(file);
    const auto source = ResourceCache::current().require<LayoutFile>(file);
    const Json& root = source->root;
    try {
        setName(std::filesystem::path(file).stem());
        setNaturalSize(visibleSize());
        if (root.value("type", "Node") == "Node")
            readInto(*this, root, visibleSize());
        else
            addChild(readNode(root, visibleSize()));
        if (root.contains("timeline"))
            timeline_ = Timeline(root.at("timeline"), *this);
    } catch (const std::exception& failure) {
        throw Error("{}: {}", file, failure.what());
    }
}

void Layout::play(int from, int to, Repeat repeat) {
    showFrame(from);
    const double length = to - from;
    if (length <= 0)
        return;
    playing_ = everyFrame([=, this, played = 0.0](Seconds elapsed) mutable {
        played += elapsed.count() * Timeline::kFramesPerSecond;
        if (repeat == Repeat::Loop)
            played = std::fmod(played, length);
        else if (played >= length)
            playing_.cancel();
        timeline_.show(float(from + std::min(played, length)));
    });
}

void Layout::showFrame(int frame) {
    playing_.cancel();
    timeline_.show(float(frame));
}

} // namespace engine
