#include "engine/ui/Layout.h"

#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/system/ResourceCache.h"
#include "engine/ui/NodeReader.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <set>

namespace engine {
namespace {

/// The keys under which each kind of node names the pictures that it reads as it is made.
const std::map<std::string, std::vector<const char*>, std::less<>>& pictureKeys() {
    static const std::map<std::string, std::vector<const char*>, std::less<>> keys{
        {"Sprite", {"picture"}},
        {"ImageView", {"picture"}},
        {"LoadingBar", {"picture"}},
        {"Button", {"normal", "pressed", "disabled"}},
        {"CheckBox", {"box", "mark", "disabled"}},
        {"Slider", {"track", "fill", "thumb"}},
    };
    return keys;
}

void collectPictures(const Json& node, std::set<std::string, std::less<>>& into) {
    if (!node.is_object())
        return;
    if (const auto keys = pictureKeys().find(node.value("type", "Node")); keys != pictureKeys().end())
        for (const char* key : keys->second)
            if (const auto name = node.find(key); name != node.end() && name->is_string() && !name->empty())
                into.insert(name->get<std::string>());
    if (const auto children = node.find("children"); children != node.end() && children->is_array())
        for (const Json& child : *children)
            collectPictures(child, into);
}

struct LayoutFile {
    explicit LayoutFile(std::string_view path) {
        readDocument(path, [this](const Json& document) { root = document; });
        collectPictures(root, pictures);
    }

    Json root;
    std::set<std::string, std::less<>> pictures; ///< That its nodes read, in order of name.
};

} // namespace

void Layout::prefetch(std::string_view file) {
    for (const std::string& picture : ResourceCache::current().require<LayoutFile>(file)->pictures)
        SpriteFrameCache::current().prefetch(picture);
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
