/*
 * Plays the particle effects on the stage, taking their names from the source folder and loading
 * them by resource path, and checks that those that can end remove themselves while the endless
 * ones stay.
 */
#include "engine/animation/Particles.h"
#include "stage/Stage.h"

#include <algorithm>

namespace engine {
namespace {

using BakedParticles = test::Stage;

TEST_F(BakedParticles, AllPlayAndThoseThatEndLeaveTheStage) {
    constexpr Seconds kStep{0.1};
    constexpr Seconds kLongestBurst{2};
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("assets/particles")) {
        const std::string file = "resources/particle/" + entry.path().stem().string() + ".plist";
        // One emitter with a positive rate and no duration is enough to keep the whole effect
        // going.
        const bool endless = std::ranges::any_of(
            ParticleEffect(file).emitters, [](const auto& emitter) { return emitter.rate > 0 && !emitter.duration; });
        const auto particles = scene().add<Particles>(file);
        wait(2 * kStep, kStep);
        ASSERT_TRUE(particles) << file;
        EXPECT_GT(particles->particleCount(), 0u) << file;

        wait(kLongestBurst, kStep);
        // The handle turns false once its node is gone, which must have happened within 2.2
        // seconds for a burst.
        EXPECT_EQ(bool(particles), endless) << file;
        scene().removeAllChildren();
        ++count;
    }
    EXPECT_GT(count, 0);
}

} // namespace
} // namespace engine
