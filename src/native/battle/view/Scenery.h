#pragma once

#include "engine/scene/Node.h"
#include "native/battle/model/Setup.h"
#include "native/battle/view/Effect.h"
#include "native/battle/view/Sounds.h"

namespace tarnvale::battle {

/// The layers of a battle's picture, and the means to put effects and sounds into it.
class Scenery : public engine::Node {
public:
    explicit Scenery(const Looks& looks);

    const Looks& looks() const { return looks_; }
    Sounds& sounds() { return sounds_; }

    // From back to front.
    engine::Node& ground() { return *ground_; }
    engine::Node& figures() { return *figures_; }
    engine::Node& air() { return *air_; }
    engine::Node& signs() { return *signs_; }

    /// Loads what a move shows, so that the frame in which it is first used does not have to.
    void preload(const Move& move);
    void preload(const Fighter& fighter);

    bool isOnScreen(engine::Vec2 point) const;
    /// Plays an effect and its sound once, unless nobody would see it.
    /// Null when it is not shown: off the screen, or with too many effects about.
    engine::Handle<Effect> burst(std::string_view effect, engine::Vec2 point, int facing = 1, float size = 1);
    /// Adds an effect to `parent` and plays its sound.
    engine::Handle<Effect> attach(engine::Node& parent, const EffectRow& row, Effect::Life life, int facing = 1,
                                  float size = 1);
    /// Holds or releases every animation and action in it.
    void setFrozen(bool frozen);

private:
    void preload(const std::string& effect);

    const Looks& looks_;
    Sounds sounds_;
    engine::Handle<engine::Node> ground_ = add<engine::Node>();
    engine::Handle<engine::Node> figures_ = add<engine::Node>();
    engine::Handle<engine::Node> air_ = add<engine::Node>();
    engine::Handle<engine::Node> signs_ = add<engine::Node>();
    std::set<std::string> preloaded_;
    bool frozen_ = false;
};

/// The skeletons of the effects that a battle's view loads as it is built for `army`: those of the cues, of the army's
/// skills and flurry, and of its hero's and `others`' attacks and strikes, each once.
std::vector<std::string> effectSkeletonsOf(const Looks& looks, const Army& army, std::span<const Fighter> others = {});

/// Holds or releases the animations and actions of `node` and of everything in it.
void freeze(engine::Node& node, bool frozen);

} // namespace tarnvale::battle
