#pragma once

#include "engine/animation/ParticleEffect.h"
#include "engine/scene/Node.h"
#include "engine/system/Random.h"

namespace engine {

/// A particle effect, playing. The particles live in the node's own space, and move with it.
class Particles : public Node {
public:
    /// What the node does once its emitters have ended and their last particle has died.
    enum class WhenDone { Remove, Stay };

    explicit Particles(std::string_view file, WhenDone whenDone = WhenDone::Remove);

    /// Turning it on starts the effect from its beginning; turning it off lets the living particles play out.
    void setEmitting(bool emitting);
    std::size_t particleCount() const;

    Content content() const override { return {.picture = file_}; }

protected:
    void draw(Renderer& renderer, const Placement& placement) const override;

private:
    /// A particle's whole flight follows from how it was born, so it is the same at every frame rate.
    struct Particle {
        const SpriteFrame* frame;
        float age, life;
        Vec2 origin, velocity;
        float sway, swayRate, swayPhase;
        float scale, endScale;
        float rotation, spin;
    };
    struct Source {
        const ParticleEffect::Emitter* emitter;
        RandomStream random;
        double time = 0;       ///< Since the emitter's delay ran out.
        std::int64_t born = 0; ///< Since then.
        std::vector<Particle> particles;

        void restart();
        /// Returns whether more particles are to come.
        bool emit(double seconds);
        void spawn(float age);
    };

    void update(Seconds elapsed);
    static void drawParticle(Renderer& renderer, const Placement& placement, const ParticleEffect::Emitter& emitter,
                             const Particle& particle);

    std::string file_;
    WhenDone whenDone_;
    std::shared_ptr<const ParticleEffect> effect_;
    std::vector<Source> sources_;
    bool emitting_ = false;
};

} // namespace engine
