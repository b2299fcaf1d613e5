/*
 * Plays a particle effect by keeping only how each particle was born and working out its place,
 * turn, size and colour from its age when it is drawn. Each frame `update` ages the living
 * particles, has the sources spawn what has come due, and then drops whatever has outlived its
 * life. The sources point at emitters inside `effect_`, so the node has to hold on to it for as
 * long as they exist.
 */
#include "engine/animation/Particles.h"

#include "engine/system/ResourceCache.h"

namespace engine {

Particles::Particles(std::string_view file, WhenDone whenDone)
    : file_(file), whenDone_(whenDone), effect_(ResourceCache::current().get<ParticleEffect>(file)) {
    // Without an effect there are no sources, so under `Remove` the node takes itself out at its
    // first update.
    if (effect_)
        for (const ParticleEffect::Emitter& emitter : effect_->emitters)
            sources_.push_back({&emitter, Random::current().fork()});
    setEmitting(true);
    everyFrame([this](Seconds elapsed) { update(elapsed); });
}

void Particles::setEmitting(bool emitting) {
    // Only the change from off to on restarts the sources, so repeating `true` every frame does no
    // harm. Particles still alive are kept.
    if (emitting && !emitting_)
        for (Source& source : sources_)
            source.restart();
    emitting_ = emitting;
}

std::size_t Particles::particleCount() const {
    std::size_t count = 0;
    for (const Source& source : sources_)
        count += source.particles.size();
    return count;
}

void Particles::update(Seconds elapsed) {
    bool moreToCome = false;
    for (Source& source : sources_) {
        // Ageing comes before emitting, because a new particle is spawned with its age already
        // right and would otherwise count this frame twice.
        for (Particle& particle : source.particles)
            particle.age += float(elapsed.count());
        // `|=` evaluates its right side for every source. A short-circuiting `||` would leave
        // later sources standing still.
        moreToCome |= emitting_ && source.emit(elapsed.count());
        // This runs after emitting, so that particles born and expired within one long step, or in
        // a warm start, are never drawn.
        std::erase_if(source.particles, [](const Particle& particle) { return particle.age >= particle.life; });
    }
    if (!moreToCome && whenDone_ == WhenDone::Remove && particleCount() == 0)
        removeFromParent();
}

void Particles::Source::restart() {
    // A warm source starts one longest life in, ignoring its delay, so its first update spawns all
    // that would still be alive by then. Otherwise a negative time counts the delay down.
    time = emitter->warm ? emitter->life.most : -emitter->delay;
    born = 0;
}

bool Particles::Source::emit(double seconds) {
    time += seconds;
    for (;; ++born) {
        const bool inBurst = born < emitter->burst;
        if (!inBurst && emitter->rate <= 0)
            return false;
        // The burst is due at 0 and the steady flow starts there too. With a burst of 2, a rate of
        // 10 and `time` at 0.25, particles are due at 0, 0, 0, 0.1 and 0.2; the next, at 0.3,
        // waits.
        const double due = inBurst ? 0 : double(born - emitter->burst) / emitter->rate;
        if (!inBurst && emitter->duration && due >= *emitter->duration)
            return false;
        if (due > time)
            return true;
        spawn(float(time - due));
    }
}

void Particles::Source::spawn(float age) {
    const auto within = [this](ParticleEffect::Range range) { return random.uniform(range.least, range.most); };
    const Vec2 spot{random.uniform(-0.5f, 0.5f), random.uniform(-0.5f, 0.5f)};
    const Transform heading = Transform::of({}, within(emitter->angle));
    // The fields draw from the source's random stream in the order written, so reordering them
    // changes the particles a given stream yields.
    particles.push_back({.frame = random.pick(emitter->pictures).get(),
                         .age = age,
                         .life = within(emitter->life),
                         .origin = emitter->offset + emitter->area.at(spot),
                         .velocity = heading.yAxis * within(emitter->speed),
                         .sway = within(emitter->sway),
                         .swayRate = within(emitter->swayRate),
                         .swayPhase = random.uniform(),
                         .scale = within(emitter->scale),
                         .endScale = within(emitter->endScale),
                         .rotation = within(emitter->rotation),
                         .spin = within(emitter->spin)});
}

void Particles::draw(Renderer& renderer, const Placement& placement) const {
    for (const Source& source : sources_)
        for (const Particle& particle : source.particles)
            drawParticle(renderer, placement, *source.emitter, particle);
}

void Particles::drawParticle(Renderer& renderer, const Placement& placement, const ParticleEffect::Emitter& emitter,
                             const Particle& particle) {
    // The solution of v' = gravity - drag * v. `coasted` is how many seconds' worth of a speed drag has let through.
    const float age = particle.age;
    // Below this drag the formulas would divide by almost nothing, so plain motion stands in. At
    // age 1, a drag of 2 gives a `coasted` of about 0.43 instead of 1.
    const bool dragged = emitter.drag > 1e-3f;
    const float coasted = dragged ? (1 - std::exp(-emitter.drag * age)) / emitter.drag : age;
    const float fallen = dragged ? (age - coasted) / emitter.drag : age * age / 2;
    Vec2 position = particle.origin + particle.velocity * coasted + emitter.gravity * fallen;
    if (particle.sway != 0)
        position.x += particle.sway * std::sin(radians(360 * (particle.swayPhase + particle.swayRate * age)));

    float rotation = particle.rotation + particle.spin * age;
    if (emitter.aligned) {
        const Vec2 velocity = particle.velocity * (1 - emitter.drag * coasted) + emitter.gravity * coasted;
        rotation += std::atan2(velocity.x, velocity.y) / radians(1);
    }

    // `update` leaves only particles younger than their life, so this stays below 1 and a life of
    // 0 never gets here.
    const float lived = age / particle.life;
    const float scale = particle.scale * mix(1.f, particle.endScale, lived);
    const std::size_t last = emitter.colors.size() - 1;
    // With three colours and three quarters of the life gone, `stop` is 1.5: halfway between the
    // second colour and the third.
    const float stop = lived * float(last);
    const Color color = mix(emitter.colors[std::size_t(stop)], emitter.colors[std::min(std::size_t(stop) + 1, last)],
                            stop - std::floor(stop));

    Transform transform = Transform::of(position, rotation, {scale, scale});
    // Puts the middle of the frame on the position, so that the particle turns and scales about
    // its centre.
    transform.origin -= transform.direction(particle.frame->size.centre());
    particle.frame->draw(renderer, placement.transform * transform, {color * placement.tint, emitter.additive});
}

} // namespace engine
