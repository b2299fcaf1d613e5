#include "engine/render/Texture.h"
#include "support/game/GameTest.h"

namespace tarnvale {
namespace {

/// What a trip could leave behind.
struct Census {
    std::size_t nodes = engine::Node::liveCount();
    std::size_t textures = engine::Texture::liveCount();
    std::size_t timers = engine::Scheduler::current().size();

    bool noMoreThan(const Census& other) const {
        return nodes <= other.nodes && textures <= other.textures && timers <= other.timers;
    }
};

void PrintTo(const Census& census, std::ostream* out) {
    *out << census.nodes << " nodes, " << census.textures << " textures, " << census.timers << " timers";
}

class RoundTripTest : public test::GameTest {};

// The first trip fills what stays for the run: the font's glyphs, the hub's shared sheets. After it, no trip to a
// battle and back may leave more behind.
TEST_F(RoundTripTest, TripsBetweenTheHubAndBattlesLeaveNothingBehind) {
    play("player 阿斗");
    const auto trip = [this](int level) {
        play(fmt::format("open CombatScene {}\nwait 1\nopen GameMainScene\nwait 1", level));
        // A drawn frame sends the pictures to the card, which a leak could keep too.
        session.game().engine().draw().present();
    };
    trip(1);
    const Census after;
    for (const int level : {2, 3, 1})
        trip(level);
    const Census now;
    EXPECT_TRUE(now.noMoreThan(after)) << testing::PrintToString(now) << " after " << testing::PrintToString(after);
}

} // namespace
} // namespace tarnvale
