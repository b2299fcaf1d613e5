/*
 * Reads particle effects from JSON documents and checks their values; nothing is moved or drawn
 * here. The constructor turns each entry into an `Emitter` with its pictures looked up, while
 * `picturesOf` goes through the same entries just to list the files behind those pictures. Both
 * take a document without an `emitters` list as a single emitter.
 */
#include "engine/animation/ParticleEffect.h"

#include "engine/render/SpriteFrameCache.h"
#include "engine/system/Document.h"

#include <nlohmann/json.hpp>

#include <set>

namespace engine {

// The JSON library finds this by argument-dependent lookup, so it must stay in `engine`, the
// namespace around `Range`, and not in the unnamed one below. `json.value` in `readEmitter` needs
// it for the fields that are ranges.
static void from_json(const Json& json, ParticleEffect::Range& range) {
    const Vec2 ends = readScale(json);
    range = {ends.x, ends.y};
}

namespace {

// Held against each emitter by itself, so an effect with three of them may reach three times as
// many.
constexpr float kMostParticles = 10000;

ParticleEffect::Emitter readEmitter(const Json& json) {
    ParticleEffect::Emitter emitter;
    // A missing key gives back the field's present value, so the defaults are those of `Emitter`
    // itself.
    const auto read = [&json](const char* key, auto& field) { field = json.value(key, field); };
    read("rate", emitter.rate);
    read("burst", emitter.burst);
    read("delay", emitter.delay);
    read("warm", emitter.warm);
    read("offset", emitter.offset);
    read("area", emitter.area);
    read("life", emitter.life);
    read("speed", emitter.speed);
    read("angle", emitter.angle);
    read("gravity", emitter.gravity);
    read("drag", emitter.drag);
    read("sway", emitter.sway);
    read("swayRate", emitter.swayRate);
    read("scale", emitter.scale);
    read("endScale", emitter.endScale);
    read("rotation", emitter.rotation);
    read("spin", emitter.spin);
    read("aligned", emitter.aligned);
    read("colors", emitter.colors);
    read("additive", emitter.additive);
    if (json.contains("duration"))
        emitter.duration = json.at("duration").get<float>();
    // A single value iterates as a list of one.
    for (const Json& picture : json.at("picture"))
        emitter.pictures.push_back(SpriteFrameCache::current().get(picture.get<std::string>()));

    // An upper estimate of the particles alive at once: a rate of 200, a life of up to 3 s and a
    // burst of 50 give 650. Lives under a second count as a whole one, so a rate of 20000 is
    // refused even with a life of 0.1 s.
    const float alive = emitter.rate * std::max(emitter.life.most, 1.f) + float(emitter.burst);
    if (emitter.pictures.empty() || emitter.colors.empty() || emitter.life.least <= 0 ||
        emitter.life.most < emitter.life.least || emitter.rate < 0 || emitter.burst < 0 || alive > kMostParticles)
        throw Error("an emitter needs a picture, a colour, a life, and at most {} particles", kMostParticles);
    return emitter;
}

} // namespace

std::vector<std::string> ParticleEffect::picturesOf(std::string_view file) {
    // Many pictures can come from one file; the set lists each path once, in sorted order.
    std::set<std::string, std::less<>> found;
    readDocument(file, [&](const Json& document) {
        for (const Json& emitter : document.value("emitters", Json::array({document})))
            if (emitter.contains("picture"))
                for (const Json& picture : emitter.at("picture"))
                    if (auto path = SpriteFrameCache::current().fileOf(picture.get<std::string>()))
                        found.insert(*std::move(path));
    });
    return {found.begin(), found.end()};
}

ParticleEffect::ParticleEffect(std::string_view file) {
    readDocument(file, [this](const Json& document) {
        // Unlike `picturesOf`, which passes over an entry without a picture, `readEmitter` throws
        // on one.
        for (const Json& emitter : document.value("emitters", Json::array({document})))
            emitters.push_back(readEmitter(emitter));
    });
}

} // namespace engine
