#include "native/battle/view/Scenery.h"

#include "engine/scene/Director.h"

namespace tarnvale::battle {
namespace {

/// How far outside the screen something may happen and still reach into it.
constexpr float kScreenMargin = 250;
/// More effects at once than this only hide the fight, and cost frames.
constexpr std::size_t kMostEffects = 48;

/// Calls `visit` with the name of every effect that `move` shows, some of them empty.
template <class Visit>
void eachEffect(const Move& move, Visit&& visit) {
    visit(move.effect);
    for (const Blow& blow : move.blows)
        for (const std::string* effect : {&blow.effect, &blow.missile, &blow.spark})
            visit(*effect);
}

template <class Visit>
void eachEffect(const Fighter& fighter, Visit&& visit) {
    for (const Move& move : fighter.style->attacks)
        eachEffect(move, visit);
    if (fighter.strike)
        eachEffect(*fighter.strike, visit);
}

} // namespace

std::vector<std::string> effectSkeletonsOf(const Looks& looks, const Army& army, std::span<const Fighter> others) {
    std::set<std::string> names;
    const auto add = [&](const std::string& effect) {
        if (!effect.empty())
            names.insert(effect);
    };
    for (const auto& [kind, cue] : looks.cues)
        add(cue.effect);
    for (const auto& [id, skill] : army.skills)
        eachEffect(skill, add);
    eachEffect(army.frenzy, add);
    eachEffect(army.hero, add);
    for (const Fighter& fighter : others)
        eachEffect(fighter, add);
    std::set<std::string> skeletons;
    for (const std::string& name : names)
        skeletons.insert(looks.effect(name).skeleton);
    return {skeletons.begin(), skeletons.end()};
}

Scenery::Scenery(const Looks& looks) : looks_(looks), sounds_(looks) {
    sounds_.preload();
    for (const auto& [kind, cue] : looks.cues)
        preload(cue.effect);
    everyFrame([this](engine::Seconds elapsed) { sounds_.advance(elapsed); });
}

void Scenery::preload(const Move& move) {
    eachEffect(move, [this](const std::string& effect) { preload(effect); });
}

void Scenery::preload(const Fighter& fighter) {
    eachEffect(fighter, [this](const std::string& effect) { preload(effect); });
}

// The engine keeps a skeleton's files until the scene changes.
void Scenery::preload(const std::string& effect) {
    if (!effect.empty() && preloaded_.insert(effect).second)
        engine::create<engine::Skeleton>(looks_.effect(effect).skeleton);
}

bool Scenery::isOnScreen(engine::Vec2 point) const {
    const float x = toScreen(point).x;
    return -kScreenMargin < x && x < engine::visibleSize().width + kScreenMargin;
}

engine::Handle<Effect> Scenery::burst(std::string_view effect, engine::Vec2 point, int facing, float size) {
    if (effect.empty() || !isOnScreen(point) || air_->childCount() >= kMostEffects)
        return nullptr;
    const EffectRow& row = looks_.effect(effect);
    auto shown = attach(row.under ? *ground_ : *air_, row, Effect::Life::Once, facing, size);
    shown->placeAt(point);
    return shown;
}

engine::Handle<Effect> Scenery::attach(engine::Node& parent, const EffectRow& row, Effect::Life life, int facing,
                                       float size) {
    sounds_.play(row.sound);
    return parent.addChild(engine::create<Effect>(row, life, facing, size), row.under ? -1 : 1);
}

void Scenery::setFrozen(bool frozen) {
    // While it is frozen, what has been added since the last call has to be caught too.
    if (frozen || frozen_)
        freeze(*this, frozen);
    frozen_ = frozen;
}

void freeze(engine::Node& node, bool frozen) {
    if (frozen)
        node.pause();
    else
        node.resume();
    for (engine::Node* child : node.children())
        freeze(*child, frozen);
}

} // namespace tarnvale::battle
