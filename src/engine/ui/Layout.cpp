#include "engine/ui/Layout.h"

#include "engine/animation/ParticleEffect.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/system/ResourceCache.h"
#include "engine/ui/NodeReader.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <set>

namespace engine {
namespace {

struct LayoutFile {
    explicit LayoutFile(std::string_view path) {
        readDocument(path, [this](const Json& document) { root = document; });
    }

    Json root;
};

void gatherPictures(const Json& json, std::set<std::string, std::less<>>& found) {
    if (json.is_string()) {
        const auto& value = json.get_ref<const std::string&>();
        if (value.ends_with(".png"))
            if (auto file = SpriteFrameCache::current().fileOf(value))
                found.insert(*std::move(file));
        return;
    }
    if (json.is_object() && json.value("type", "") == "Skeleton" && json.contains("file"))
        found.insert(json.at("file").get<std::string>() + ".png");
    if (json.is_object() && json.value("type", "") == "Particles" && json.contains("file"))
        std::ranges::copy(ParticleEffect::picturesOf(json.at("file").get<std::string>()),
                          std::inserter(found, found.end()));
    if (json.is_structured())
        for (const Json& item : json)
            gatherPictures(item, found);
}

} // namespace

std::vector<std::string> Layout::picturesOf(std::string_view file) {
    std::set<std::string, std::less<>> found;
    gatherPictures(ResourceCache::current().require<LayoutFile>(file)->root, found);
    return {found.begin(), found.end()};
}

Layout::Layout(std::string_view file) {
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
