#pragma once

#include "engine/system/Color.h"
#include "native/battle/model/Event.h"

#include <set>

namespace tarnvale::battle {

/// An animated effect.
struct EffectRow {
    std::string skeleton; ///< its whole path
    std::string animation = "play";
    std::string sound;
    float height = 0;
    float scale = 1;
    bool under = false; ///< lies on the ground, under the figures
};

/// How a cue is shown. Whatever is empty is left out.
struct CueRow {
    std::string effect;
    std::string sound;
    std::optional<engine::Color> number;
    std::optional<engine::Color> hurtNumber; ///< for the hero's side, where it differs
    std::string text = "{}";                 ///< the amount stands in for the braces
    float numberScale = 1;
};

/// Which picture, effect and sound each thing in a battle uses.
struct Looks {
    std::map<std::string, EffectRow, std::less<>> effects;
    std::map<Cue::Kind, CueRow> cues;
    std::map<Role, std::string> deathSounds;
    std::set<std::string, std::less<>> crowdSounds;
    std::string traveller;
    std::vector<std::string> birds;

    /// Throws `engine::Error`, naming the file.
    static Looks read();
    static std::string soundPath(std::string_view sound);

    /// Throws `engine::Error` when there is none of that name.
    const EffectRow& effect(std::string_view name) const;
    const EffectRow& effect(Status status) const;
};

} // namespace tarnvale::battle
