/*
 * Turns a document of node paths, properties and keys into closures that each set one property of
 * one node for a given frame. The constructor does all the parsing, name lookup and checking, so
 * `show` only has to run the closures. They work from the frame alone, so frames can be shown in
 * any order, though a particle effect restarts whenever its track switches it back on.
 */
#include "engine/animation/Timeline.h"

#include "engine/animation/Particles.h"
#include "engine/animation/skeleton/Keys.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using ShowFrame = std::function<void(float)>;

// Gives `get` the plain function form that `readKeys` takes as its reader.
template <class T>
T plain(const Json& json) {
    return json.get<T>();
}

// A key is `[frame, value]` with an optional ease name as a third element.
template <class T>
Keys<T> readKeys(const Json& json, T (*readValue)(const Json&)) {
    Keys<T> track;
    for (const Json& key : json)
        track.keys.push_back({key.at(0).get<float>(), readValue(key.at(1)),
                              key.size() > 2 ? parseEase(key.at(2).get<std::string>()) : Ease::Linear});
    // Sorting matters because `Keys` finds its place by binary search. Equal frames pass, and the
    // later key then wins from that frame on. At least one key is needed, as the closures read the
    // first one.
    if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &Keys<T>::Key::time))
        throw Error("a track needs keys in the order of their frames");
    return track;
}

// Before its first key, a track shows that key.
template <class T, class Set>
ShowFrame blending(Keys<T> track, Set set) {
    // `blend` leaves the value alone before the first key, so it is preset to that key. Linear
    // keys of 0 at frame 0 and 1 at frame 10 give 0.5 at frame 5.
    return [track = std::move(track), set](float frame) {
        T value = track.keys.front().value;
        track.blend(frame, value);
        set(value);
    };
}

template <class T, class Set>
ShowFrame switching(Keys<T> track, Set set) {
    return [track = std::move(track), set](float frame) {
        T value = track.keys.front().value;
        track.step(frame, value);
        set(value);
    };
}

Picture readPicture(const Json& json) {
    return SpriteFrameCache::current().get(json.get<std::string>());
}

ShowFrame readTrack(const std::string& property, const Json& keys, Node& node) {
    // Move keys are offsets from where the node stood when the track was bound. Adding them to
    // that fixed `home` keeps repeated frames from piling up.
    if (property == "move")
        return blending(readKeys(keys, plain<Vec2>),
                        [&node, home = node.position()](Vec2 by) { node.setPosition(home + by); });
    if (property == "scale")
        return blending(readKeys(keys, readScale), [&node](Vec2 scale) { node.setScale(scale); });
    if (property == "rotation")
        return blending(readKeys(keys, plain<float>), [&node](float degrees) { node.setRotation(degrees); });
    if (property == "opacity")
        return blending(readKeys(keys, plain<float>), [&node](float opacity) { node.setOpacity(toChannel(opacity)); });
    if (property == "color")
        return blending(readKeys(keys, plain<Color>), [&node](Color color) { node.setColor(color); });
    if (property == "visible")
        return switching(readKeys(keys, plain<bool>), [&node](bool visible) { node.setVisible(visible); });
    if (auto* sprite = dynamic_cast<Sprite*>(&node); sprite && property == "picture")
        return switching(readKeys(keys, readPicture),
                         [sprite](const Picture& picture) { sprite->setPicture(picture); });
    if (auto* particles = dynamic_cast<Particles*>(&node); particles && property == "emit") {
        // A `Particles` node emits from its construction, so it is stopped here and its track
        // decides when it begins. Setting the same state on each frame is harmless, since only a
        // change to on restarts it.
        particles->setEmitting(false);
        return switching(readKeys(keys, plain<bool>), [particles](bool emitting) { particles->setEmitting(emitting); });
    }
    throw Error("{} \"{}\" has no track \"{}\"", node.className(), node.name(), property);
}

} // namespace

Timeline::Timeline(const Json& json, const Node& root) {
    for (const auto& [path, properties] : json.items()) {
        const Handle<Node> node = root.require(path);
        for (const auto& [property, keys] : properties.items()) {
            // The closure holds a bare reference or pointer to the node, so `show` must test the
            // handle before calling it.
            tracks_.push_back({node, readTrack(property, keys, *node)});
            // `readTrack` has already refused empty and unsorted lists, so the last key exists and
            // has the highest frame. A fraction is cut off: 12.5 counts as 12.
            lastFrame_ = std::max(lastFrame_, keys.back().at(0).get<int>());
        }
    }
}

void Timeline::show(float frame) {
    for (const Track& track : tracks_)
        if (track.node)
            track.show(frame);
}

} // namespace engine
