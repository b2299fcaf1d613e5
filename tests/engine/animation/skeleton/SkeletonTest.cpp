/*
 * Plays a small puppet, written out as JSON, through the skeleton player and checks where its
 * bones stand, which pictures are drawn in which order, and which events are heard. A test sets or
 * queues animations, moves the time on with `update` and reads the pose back. The last test
 * damages the same puppet in one place at a time and expects the loader to refuse it.
 */
#include "engine/animation/skeleton/SkeletonPlayer.h"
#include "engine/system/Files.h"
#include "engine/system/TemporaryFolder.h"
#include "support/Errors.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Three bones in a chain: the hand rests at (50, 100), being 50 to the right of an arm that is 100
// above the root. The animations last 1 s so that times read as fractions. Skin 2 has a picture
// for the calm body alone, with no torch.
constexpr auto kPuppet = R"({
    "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "pos": [0, 100]},
              {"name": "hand", "parent": "arm", "pos": [50, 0]}],
    "slots": [{"name": "body", "bone": "root", "attachments": ["calm", "hurt"], "show": "calm"},
              {"name": "torch", "bone": "hand", "attachments": ["lit"], "show": "lit", "additive": true}],
    "skins": [{"name": "1", "slots": {"body": {"calm": {"frame": "calm", "rect": [-20, 0, 40, 100]},
                                               "hurt": {"frame": "hurt", "rect": [-20, 0, 40, 100]}},
                                      "torch": {"lit": {"frame": "torch", "rect": [0, 0, 10, 30]}}}},
              {"name": "2", "slots": {"body": {"calm": {"frame": "armour", "rect": [-20, 0, 40, 100]}}}}],
    "animations": {
        "walk": {"duration": 1, "bones": {"root": {"move": [[0, [0, 0]], [1, [100, 0]]]}}, "events": [[0, "step"]]},
        "swing": {"duration": 1, "bones": {"arm": {"rotation": [[0, 0, "in"], [1, 360]]}}, "events": [[0.5, "hit"]]},
        "flinch": {"duration": 1, "slots": {"body": {"show": [[0.25, "hurt"], [0.75, null]]},
            "torch": {"order": [[0.5, -1]], "color": [[0, "#ffffff"], [1, "#ffffff00"]]}}}}})";

class SkeletonTest : public testing::Test {
protected:
    // Events and completions go into one list, so that tests can check their order among each
    // other.
    SkeletonTest() {
        player_.onEvent([this](const std::string& event) { heard_.push_back(event); });
        player_.onComplete([this](const std::string& animation) { heard_.push_back("end of " + animation); });
    }

    // The pictures in drawing order, the rearmost first; a piece holds an index into the frames of
    // the data, not a name.
    std::vector<std::string> drawn() const {
        std::vector<std::string> frames;
        for (const auto& piece : player_.pieces())
            frames.push_back(player_.data().frames[piece.frame]);
        return frames;
    }
    bool isAt(std::string_view bone, Vec2 place) const {
        return (player_.boneTransform(bone).origin - place).length() < 0.01f;
    }

    SkeletonPlayer player_{std::make_shared<SkeletonData>(SkeletonData::parse(parseDocument(kPuppet)))};
    std::vector<std::string> heard_;
};

TEST_F(SkeletonTest, TracksCombineAndBonesCarryTheirChildren) {
    // The body spans x from -20 to 20 and y from 0 to 100, the torch x from 50 to 60 and y from
    // 100 to 130: together 80 by 130.
    EXPECT_EQ(player_.bounds(), Rect(-20, 0, 80, 130));
    player_.setAnimation("walk");
    player_.setAnimation("swing", {.track = 1});
    player_.update(0.5s);
    // Walking has brought the root to (50, 0) and the arm to (50, 100). Easing in turns half the
    // time into a quarter of 360 degrees, so the hand hangs 50 below the arm.
    EXPECT_TRUE(isAt("hand", {50, 50})) << "eased to a quarter turn clockwise, half way along";
    player_.clearTrack(1);
    player_.update(5s);
    EXPECT_TRUE(isAt("hand", {150, 100})) << "the last pose is held";
    EXPECT_TRUE(player_.finished());
}

TEST_F(SkeletonTest, SlotsSwapFadeReorderAndFollowTheSkin) {
    player_.setAnimation("flinch");
    EXPECT_THAT(drawn(), ElementsAre("calm", "torch"));
    player_.update(0.5s);
    // The order key of -1 at 0.5 s moves the torch behind the body, which has shown `hurt` since
    // 0.25 s. The torch's alpha is half way from 255 to 0.
    EXPECT_THAT(drawn(), ElementsAre("torch", "hurt"));
    EXPECT_EQ(player_.pieces()[0].color.a, 128);
    EXPECT_TRUE(player_.pieces()[0].additive);
    player_.update(0.5s);
    // The body shows nothing since 0.75 s, and a torch faded to zero alpha yields no piece at all.
    EXPECT_THAT(drawn(), ElementsAre());
    player_.setAnimation("walk");
    // Walking has no keys for the slots, so they go back to their setup at once, before any
    // update.
    EXPECT_THAT(drawn(), ElementsAre("calm", "torch"));
    player_.setSkin("2");
    EXPECT_THAT(drawn(), ElementsAre("armour"));
}

TEST_F(SkeletonTest, ALongFrameLosesNeitherEventsNorTime) {
    player_.setAnimation("swing", {.loop = true, .speed = 2});
    player_.addAnimation("walk", {.loop = true});
    player_.setTimeScale(0.5);
    // Swing runs at 2 * 0.5 = 1 and gives way to the queued walk after one round, at 1 s, despite
    // its loop. The other 2.5 s at speed 0.5 make 1.25 rounds of walking, which leaves the root at
    // 25.
    player_.update(3.5s);
    EXPECT_THAT(heard_, ElementsAre("hit", "end of swing", "step", "end of walk", "step"));
    EXPECT_TRUE(isAt("root", {25, 0}));
}

TEST_F(SkeletonTest, CompletionComesOnceAndMayStartTheNextAnimation) {
    player_.setAnimation("walk", {.onComplete = [] { ADD_FAILURE() << "it was cut short"; }});
    player_.addAnimation("walk");
    // Setting an animation drops both the one that plays and the queue behind it, without
    // completing them.
    player_.setAnimation("swing", {.onComplete = [this] { player_.addAnimation("flinch"); }});
    // Jumps over the hit at 0.5 s, which must not be heard.
    player_.seek(0.75s);
    for (int frame = 0; frame < 4; ++frame)
        player_.update(1s);
    EXPECT_THAT(heard_, ElementsAre("end of swing", "end of flinch"));
}

TEST_F(SkeletonTest, AFadeNeverJumpsEvenWhenInterrupted) {
    player_.setAnimation("walk");
    player_.update(1s);
    player_.setAnimation("flinch", {.fade = 0.5s});
    player_.update(0.25s);
    // Half of the fade from 100 to 0 has passed. The next fade starts from this mixed pose at 50,
    // not from the end of the walk, and so reaches 25 half way.
    EXPECT_TRUE(isAt("root", {50, 0}));
    player_.setAnimation("flinch", {.fade = 0.5s});
    player_.update(0.25s);
    EXPECT_TRUE(isAt("root", {25, 0}));

    player_.setAnimation("swing");
    player_.update(1s);
    player_.setAnimation("flinch", {.fade = 0.5s});
    player_.update(0.25s);
    // Swing ends at 360 degrees and the fade leads to 0. Taken as numbers, the middle would be 180
    // and the hand at (-50, 100).
    EXPECT_TRUE(isAt("hand", {50, 100})) << "a whole turn is not unwound";
}

TEST_F(SkeletonTest, UnknownNamesAreLoggedAndChangeNothing) {
    player_.setAnimation("walk");
    EXPECT_THAT(test::loggedErrors([&] { player_.setAnimation("fly"); }), HasSubstr("fly"));
    EXPECT_THAT(test::loggedErrors([&] { player_.setSkin("3"); }), HasSubstr("3"));
    EXPECT_EQ(player_.animation(), "walk");
    EXPECT_EQ(player_.eventTime("swing", "hit"), 0.5s);
    EXPECT_EQ(player_.eventTime("walk", "hit"), std::nullopt);
}

TEST(SkeletonDataTest, DamagedFilesAreRefusedByName) {
    const TemporaryFolder folder;
    const Files files({folder.path()});
    // Pairs of a place in the puppet and the value put there: among others a circle of parents,
    // names that do not exist, a key earlier than the one before it and an event after the end of
    // its animation.
    const std::pair<const char*, Json> damages[] = {
        {"/bones/1/parent", "hand"},
        {"/slots/0/bone", "tail"},
        {"/slots/0/show", "glad"},
        {"/skins", Json::array()},
        {"/skins/0/slots/body/calm/rect", 4},
        {"/animations/walk/duration", 0},
        {"/animations/walk/bones/root/move/1/0", -1},
        {"/animations/swing/events/0/0", 2},
        {"/animations/flinch/slots/body/show/0", Json::array()},
    };
    for (const auto& [where, value] : damages) {
        // Parsed afresh each time, so that a refusal is due to this damage and not to an earlier
        // one.
        Json document = parseDocument(kPuppet);
        document[Json::json_pointer(where)] = value;
        writeFile(folder / "puppet.skel", encodeDocument(document));
        EXPECT_THAT(test::thrownError([] { SkeletonData::load("puppet"); }), HasSubstr("puppet.skel")) << where;
    }
}

} // namespace
} // namespace engine
