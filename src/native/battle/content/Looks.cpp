/*
 * Reads which effect, sound and skeleton the things in a battle use, and finds effects by name or
 * by status. `Looks::read` completes the skeleton paths while loading, whereas sounds stay bare
 * names until `soundPath` is asked. Words in the JSON become enum keys through the lists at the
 * top.
 */
#include "native/battle/content/Looks.h"

#include "native/battle/content/Fields.h"
#include "native/battle/content/Reading.h"

namespace tarnvale::battle {
namespace {

using enum Cue::Kind;

// These words are the keys under "cues" in the table, so a new kind of cue needs an entry here
// before the table can describe it.
constexpr Named<Cue::Kind> kCues[] = {
    {"hit", Hit},           {"crit", Crit},         {"blocked", Blocked},     {"scorch", Scorch},   {"dodge", Dodge},
    {"heal", Heal},         {"entrance", Entrance}, {"jump", Jump},           {"landing", Landing}, {"dash", Dash},
    {"warning", Warning},   {"rage", Rage},         {"spotlight", Spotlight}, {"revival", Revival}, {"coins", Coins},
    {"taskDone", TaskDone}, {"frenzy", Frenzy}};
constexpr Named<Role> kRoles[] = {{"hero", Role::Hero}, {"general", Role::General}, {"soldier", Role::Soldier},
                                  {"boss", Role::Boss}, {"ward", Role::Ward},       {"barrier", Role::Barrier}};

std::string skeletonPath(const std::string& file) {
    return "resources/armatures/phone/" + file;
}

EffectRow readEffect(const engine::Json& json) {
    Fields fields(json);
    EffectRow row;
    // The skeleton is still the bare name from the table here, or empty. `Looks::read` makes the
    // path, because only there is the effect's own name known.
    fields.read("file", row.skeleton);
    fields.read("animation", row.animation);
    fields.read("sound", row.sound);
    fields.read("height", row.height);
    fields.read("scale", row.scale);
    fields.read("under", row.under);
    fields.refuseOthers();
    return row;
}

CueRow readCue(const engine::Json& json) {
    Fields fields(json);
    CueRow row;
    fields.read("effect", row.effect);
    fields.read("sound", row.sound);
    // A colour is set only when its key is present, so an empty one can be told from any real
    // colour.
    if (const engine::Json* color = fields.find("number"))
        row.number = color->get<engine::Color>();
    if (const engine::Json* color = fields.find("hurtNumber"))
        row.hurtNumber = color->get<engine::Color>();
    fields.read("text", row.text);
    fields.read("numberScale", row.numberScale);
    fields.refuseOthers();
    return row;
}

} // namespace

Looks Looks::read() {
    Looks looks;
    engine::readDocument("tables/battle/effects.json", [&](const engine::Json& json) {
        looks.effects = readEach(json, readEffect);
        // An effect without a "file" takes its own name: "spark" becomes
        // "resources/armatures/phone/effect/spark". A given file is used without the "effect/"
        // folder, so it has to name its folder itself.
        for (auto& [name, row] : looks.effects)
            row.skeleton = skeletonPath(row.skeleton.empty() ? "effect/" + name : row.skeleton);
    });
    engine::readDocument("tables/battle/cues.json", [&](const engine::Json& json) {
        // `readEach` gives a map by word, so that a failure names the cue, and the loop then files
        // the rows under their kinds.
        for (const auto& [name, row] : readEach(json.at("cues"), readCue))
            looks.cues.emplace(valueNamed(name, kCues), row);
        for (const auto& [role, sound] : json.at("deathSounds").items())
            looks.deathSounds.emplace(valueNamed(role, kRoles), sound);
        json.at("crowdSounds").get_to(looks.crowdSounds);
        looks.traveller = skeletonPath(json.at("traveller"));
        for (const engine::Json& bird : json.at("birds"))
            looks.birds.push_back(skeletonPath(bird));
    });
    return looks;
}

// The sound "hit" becomes "music/battle/hit.mp3", so the tables leave out both folder and ending.
std::string Looks::soundPath(std::string_view sound) {
    return fmt::format("music/battle/{}.mp3", sound);
}

// The reference points into the map and holds as long as this `Looks` does.
const EffectRow& Looks::effect(std::string_view name) const {
    const auto found = effects.find(name);
    if (found == effects.end())
        throw engine::Error("there is no battle effect \"{}\"", name);
    return found->second;
}

// A status shares its word with its effect: `Status::Burning` looks for "burning" and throws if
// effects.json has no such entry.
const EffectRow& Looks::effect(Status status) const {
    return effect(wordFor(status));
}

} // namespace tarnvale::battle
