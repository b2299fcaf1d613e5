/*
 * Reads moves, fighting styles, skills and champions from JSON and checks that a blow's figures
 * fit its delivery. All moves end in `finishMove`, which reads the blows and then refuses unknown
 * keys, so a caller must first ask for the keys of its own that stand in the same object. What
 * differs between plain and special moves is the defaults they start from. The lists of words also
 * serve the other way, to name a family or status and to turn a short unit word into an id.
 */
#include "native/battle/content/Fields.h"
#include "native/battle/content/Reading.h"
#include "native/rules/Limits.h"

namespace tarnvale::battle {
namespace {

constexpr Named<Delivery> kDeliveries[] = {
    {"burst", Delivery::Burst}, {"shot", Delivery::Shot}, {"rush", Delivery::Rush},    {"lob", Delivery::Lob},
    {"leap", Delivery::Leap},   {"drop", Delivery::Drop}, {"summon", Delivery::Summon}};
constexpr Named<Aim> kAims[] = {{"self", Aim::Self},           {"target", Aim::Target},     {"crowd", Aim::Crowd},
                                {"strongest", Aim::Strongest}, {"farthest", Aim::Farthest}, {"each", Aim::Each}};
constexpr Named<Cover> kCovers[] = {{"ground", Cover::Ground}, {"body", Cover::Body}, {"air", Cover::Air}};
constexpr Named<Status> kStatuses[] = {
    {"frozen", Status::Frozen},         {"stunned", Status::Stunned},   {"charmed", Status::Charmed},
    {"frightened", Status::Frightened}, {"slowed", Status::Slowed},     {"exposed", Status::Exposed},
    {"burning", Status::Burning},       {"poisoned", Status::Poisoned}, {"shielded", Status::Shielded},
    {"rallied", Status::Rallied},       {"mending", Status::Mending}};
// These words are also the names of the troops' fighting styles, which `Muster::companion` looks
// up through `wordFor`, and the first part of unit words such as "rat1".
constexpr Named<Family> kFamilies[] = {{"rat", Family::Rat},       {"duck", Family::Duck}, {"chicken", Family::Chicken},
                                       {"alpaca", Family::Alpaca}, {"bear", Family::Bear}, {"rhino", Family::Rhino},
                                       {"bat", Family::Bat}};

// Pointers to members let one loop read all the plain figures. A new float of `Blow` needs just a
// line here, and a key that is left out keeps the default.
constexpr Named<float Blow::*> kBlowFigures[] = {
    {"at", &Blow::at},         {"ahead", &Blow::ahead},     {"from", &Blow::from},     {"to", &Blow::to},
    {"range", &Blow::range},   {"speed", &Blow::speed},     {"flight", &Blow::flight}, {"every", &Blow::every},
    {"stride", &Blow::stride}, {"scatter", &Blow::scatter}, {"power", &Blow::power},   {"heal", &Blow::heal},
    {"drain", &Blow::drain},   {"execute", &Blow::execute}, {"push", &Blow::push},     {"launch", &Blow::launch}};

// Each comparison refuses both a figure that is missing and one that is out of place: a shot with
// a speed but a range of 0 fails, and so does a burst with a speed. A range may be negative, but a
// speed or flight has to be above 0.
void requireWayThere(const Blow& blow) {
    if (blow.travels() != (blow.speed > 0) || blow.travels() != (blow.range != 0))
        throw engine::Error("shots and rushes, and only they, have a range and a speed");
    const bool flies =
        blow.delivery == Delivery::Lob || blow.delivery == Delivery::Leap || blow.delivery == Delivery::Drop;
    if (flies != (blow.flight > 0))
        throw engine::Error("lobs, leaps and drops, and only they, have a flight");
}

Blow readBlow(const engine::Json& json) {
    Fields fields(json);
    Blow blow;
    for (const auto& [key, figure] : kBlowFigures)
        fields.read(std::string(key), blow.*figure);
    fields.read("delivery", blow.delivery, kDeliveries);
    fields.read("aim", blow.aim, kAims);
    fields.read("cover", blow.cover, kCovers);
    fields.read("victims", blow.victims);
    fields.read("times", blow.times);
    fields.read("helps", blow.helps);
    fields.read("pierces", blow.pierces);
    fields.read("jolts", blow.jolts);
    fields.read("effect", blow.effect);
    fields.read("missile", blow.missile);
    fields.read("spark", blow.spark);
    // With a status, "seconds" becomes required. Without one, neither "seconds" nor "strength" is
    // asked for, so `refuseOthers` rejects a blow that has them by mistake.
    if (json.contains("status")) {
        Affliction& affliction = blow.affliction.emplace(Affliction{.seconds = fields.at("seconds")});
        fields.read("status", affliction.status, kStatuses);
        fields.read("strength", affliction.strength);
    }
    fields.refuseOthers();
    // Delivery, speed, range and flight are judged together, so this waits until all of them have
    // been read.
    requireWayThere(blow);
    return blow;
}

/// Reads on into `move`, and refuses the keys that neither this nor the caller has asked for.
Move finishMove(Fields& fields, Move move) {
    // `move` arrives with the caller's defaults, and each key that is present replaces one.
    fields.read("name", move.name);
    fields.read("animation", move.animation);
    fields.read("effect", move.effect);
    fields.read("windup", move.windup);
    fields.read("recovery", move.recovery);
    fields.read("size", move.size);
    fields.read("special", move.special);
    move.blows = fields.list("blows", readBlow);
    // A missing list and an empty one end up the same here, and both are refused.
    if (move.blows.empty())
        throw engine::Error("a move needs a blow");
    fields.refuseOthers();
    return move;
}

Move finishSpecialMove(Fields& fields) {
    // The table can still override any of these, for instance with a longer windup.
    return finishMove(fields, {.animation = "special", .windup = 0.5f, .recovery = 0.6f, .special = true});
}

Move readAttack(const engine::Json& json) {
    Fields fields(json);
    return finishMove(fields, {});
}

} // namespace

Move readSpecialMove(const engine::Json& json) {
    Fields fields(json);
    return finishSpecialMove(fields);
}

Style readStyle(const engine::Json& json) {
    Fields fields(json);
    Style style;
    fields.read("family", style.family, kFamilies);
    style.beats = fields.list("beats", [](const engine::Json& word) { return valueNamed(word, kFamilies); });
    fields.read("radius", style.radius);
    fields.read("weight", style.weight);
    fields.read("rest", style.rest);
    fields.read("siege", style.siege);
    fields.read("guard", style.guard);
    fields.read("flies", style.flies);
    style.attacks = fields.list("attacks", readAttack);
    // Without the key the style has no opener. With it, the opener is read like any of the
    // attacks.
    if (const engine::Json* opener = fields.find("opener"))
        style.opener = readAttack(*opener);
    // Feats start from the defaults of special moves, while the attacks above start from those of
    // `Move`.
    style.feats = fields.list("feats", readSpecialMove);
    fields.refuseOthers();
    return style;
}

SkillMoveRow readSkillMove(const engine::Json& json) {
    Fields fields(json);
    SkillMoveRow row;
    // Growth and extra times stand in the same JSON object as the move itself. Reading them after
    // `finishSpecialMove` would be too late, as it would already have refused them as unknown.
    fields.read("growth", row.growth);
    fields.read("extraTimes", row.extraTimes);
    row.move = finishSpecialMove(fields);
    return row;
}

ChampionRow readChampion(const engine::Json& json) {
    Fields fields(json);
    // The strike is an object of its own and gets its own `Fields`. Its "text" is asked for before
    // `finishSpecialMove` closes that object, and the champion's other keys are checked separately
    // at the end.
    Fields strike(fields.at("strike"));
    ChampionRow row{.style = fields.at("style"), .text = strike.at("text")};
    row.strike = finishSpecialMove(strike);
    fields.read("follower", row.follower);
    fields.read("attackDistance", row.attackDistance);
    // Champions without stats of their own leave this empty, and `Muster::companion` then takes
    // the reach from the table of generals.
    if (const engine::Json* stats = fields.find("stats"))
        row.stats = readStats(*stats);
    fields.refuseOthers();
    return row;
}

std::string_view wordFor(Family family) {
    // The result is used without a check, so every family passed in must have its word in the
    // list. The same holds for statuses below.
    return std::ranges::find(kFamilies, family, &Named<Family>::value)->name;
}

std::string_view wordFor(Status status) {
    return std::ranges::find(kStatuses, status, &Named<Status>::value)->name;
}

std::string unitNamed(std::string_view word) {
    // Ids run through the tiers of one family before the next: family number 3 at tier 2 gives 2 *
    // kMaxTroopTier + 2, padded to three digits after "GW". A word that matches no family and
    // tier, such as a boss's id, is returned as it is.
    for (const auto& [name, family] : kFamilies)
        for (int tier = 1; tier <= kMaxTroopTier; ++tier)
            if (word == fmt::format("{}{}", name, tier))
                return fmt::format("GW{:03}", (int(family) - 1) * kMaxTroopTier + tier);
    return std::string(word);
}

} // namespace tarnvale::battle
