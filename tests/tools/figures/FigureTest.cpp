/*
 * Bakes a small figure from SVG drawings and JSON rigs and checks what comes out: the skeleton as
 * the player plays it, pictures that embed the figure, which outputs a change bakes again, and the
 * message for a bad source. Apart from the weapon styles, the tests start from kPuppet and may add
 * files of their own, so a change to the puppet shifts numbers in several of them. The last tests
 * need no bake and work straight from a Cast.
 */
#include "bake/rehearsal/Rehearsal.h"
#include "engine/animation/skeleton/SkeletonPlayer.h"
#include "support/bake/Bakery.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace bake {
namespace {

using namespace std::chrono_literals;
using engine::Color;
using engine::SkeletonData;
using engine::SkeletonPlayer;
using engine::Vec2;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

const std::string kBaked = "resources/armatures/phone/soldier/";
constexpr Color kRed = Color::hex(0xff0000);
constexpr Color kBlue = Color::hex(0x0000ff);

/// A red post, 40 x 80 on the canvas, with a green cap to its right that hangs from a spring.
const SourceFiles kPuppet{
    {"figures/wardrobe/all.svg", R"(<svg><style>.piece, .inked { stroke: none }</style>
        <rect id="body-post" class="cloth" x="-20" y="-80" width="40" height="80"/>
        <rect id="body-any.hurt" class="cloth" x="-20" y="-40" width="40" height="40"/>
        <rect id="body-unworn" width="1" height="1"/><rect id="body-odd" class="mauve" width="9" height="9"/>
        <g id="body-empty"/><rect id="body-vast" width="2000" height="9"/></svg>)"},
    {"figures/rig.json", R"({
        "palette": {"cloth": "#ff0000"}, "wear": {"body": "post"},
        "bones": {"body": {}, "arm": {"parent": "body", "at": [0, -80], "free": true},
                  "cap": {"parent": "body", "at": [20, -80], "spring": {"tip": [0, 40], "flutter": 0}}},
        "slots": {"body": {"z": 1}, "cap": {"z": 2}},
        "poses": {"stance": {"arm": 10}, "bow": {"relative": true, "body": [30, 40, 0], "arm": 80}},
        "animations": {"bow": {"keys": [[0, "stance"], [0.2, "bow"]], "duration": 1, "events": [[0.2, "hit"]]},
                       "nod": {"like": "bow", "speed": 2, "show": {"body": [[0, "hurt"]]}}}})"},
    {"figures/cast/puppet.json", R"({"extends": "rig", "skins": {"1": {}, "2": {"palette": {"cloth": "#0000ff"}}}})"},
    {"figures/cast/puppet.svg", R"(<svg><rect id="cap" fill="#00ff00" width="20" height="20"/></svg>)"},
};

// Degrees, as the rig writes them. The rig counts clockwise on a canvas with y down, while the
// player's y points up, so y is negated before atan2; dividing by the radians of one degree
// converts the result.
float angleOf(const SkeletonPlayer& player, std::string_view bone) {
    const Vec2 axis = player.boneTransform(bone).xAxis;
    return std::atan2(-axis.y, axis.x) / engine::radians(1);
}

TEST(Figures, TheBakedSkeletonPlaysAsItWasWritten) {
    const Bakery bakery(kPuppet);
    ASSERT_THAT(bakery.bake().problems, IsEmpty());
    // The post spans x -20 to 20 and y -80 to 0 on the canvas, and the cap reaches x 40. Halved,
    // that is 30 x 40 from x = -10, and the margin of 0.5 on each side gives 31 x 41 from (-10.5,
    // -0.5).
    SkeletonPlayer player(std::make_shared<SkeletonData>(SkeletonData::parse(bakery.document(kBaked + "puppet.skel"))));

    // Life size with y up, and half a unit of clear margin.
    EXPECT_EQ(player.bounds(), engine::Rect(-10.5f, -0.5f, 31, 41));
    // Post and hurt body in two colours each make four frames, and the one cap makes the fifth.
    // The pieces that no slot wears get none.
    const engine::Json frames = bakery.document(kBaked + "puppet.plist")["frames"];
    EXPECT_EQ(frames.size(), 5u) << "the skins share the cap";
    for (const std::string& frame : player.data().frames)
        EXPECT_TRUE(frames.contains(frame)) << frame;
    // nod plays bow at speed 2, so the hit written at 0.2 s comes at 0.1 s.
    EXPECT_EQ(player.eventTime("nod", "hit"), engine::Seconds(0.1));

    player.setAnimation("bow");
    // 0.125 s lies between the keys at 0 and 0.2 s, so the body is still moving right. The cap's
    // tip hangs below its bone and lags to the left, which is a clockwise turn and so a greater
    // angle than the body's.
    player.update(0.125s);
    EXPECT_GT(angleOf(player, "cap"), angleOf(player, "body") + 10) << "its tip is left behind";
    // Now the last key is past and the pose holds: the relative bow adds 80 to the arm's 10 and
    // gives 90, where a bone that followed the body's 30 degrees would show 120. The body's move
    // of 40 on the canvas is 20 in life size.
    player.update(1s);
    EXPECT_NEAR(angleOf(player, "cap"), 30, 0.1) << "and comes to rest";
    EXPECT_NEAR(angleOf(player, "arm"), 90, 0.1) << "a free bone does not turn with its parent";
    EXPECT_EQ(player.boneTransform("body").origin, Vec2(20, 0));
}

TEST(Figures, PortraitsAndPicturesShowThePoseAskedFor) {
    const Bakery bakery(kPuppet);
    bakery.write("figures/cast/elder.json", R"({"extends": "cast/puppet", "ids": "G1", "portraits": "all"})");
    bakery.write("figures/cast/heir.json", R"({"extends": "cast/elder"})");
    bakery.write("figures/portraits.json", R"({"all": [
        {"name": "icon/{{id}}.png", "template": "bare", "shot": "skin=2&flip", "width": 8, "height": 8}]})");
    bakery.write("art/templates/bare.svg", svg(R"(<image href="figure:{{figure}}?{{shot}}" width="8" height="8"/>)"));
    bakery.write("art/scene.svg", svg(R"(<image href="figure:puppet?anim=nod" width="8" height="8"/>)"));
    ASSERT_THAT(bakery.bake().problems, IsEmpty());

    // The flip puts the cap on the left, so green is looked for at x = 4 and the blue of skin 2 to
    // the right of it.
    const Image icon = bakery.picture("icon/G1.png");
    EXPECT_EQ(icon.at(10, 8), kBlue);
    EXPECT_EQ(icon.at(4, 2), Color::hex(0x00ff00));
    const Image scene = bakery.picture("scene.png");
    // The hurt piece covers y -40 to 0, the lower half of the post, so there is colour in row 12
    // and nothing in row 4.
    EXPECT_EQ(scene.at(6, 12), kRed);
    EXPECT_EQ(scene.at(6, 4).a, 0) << "the hurt body is short";
}

TEST(Figures, OnlyWhatShowsAChangeIsBakedAgain) {
    const Bakery bakery(kPuppet);
    bakery.write("figures/effects/other.json", R"({"extends": "rig"})");
    bakery.write("art/scene.svg", svg(R"(<image href="figure:puppet" width="8" height="8"/>)"));
    ASSERT_THAT(bakery.bake().problems, IsEmpty());
    EXPECT_TRUE(bakery.has("resources/armatures/phone/effect/other.skel"));

    bakery.write("figures/wardrobe/more.svg", R"(<svg><rect id="body-new" width="9" height="9"/></svg>)");
    EXPECT_THAT(bakery.bake().made, IsEmpty());
    // The scene's own SVG stays as it was; it is baked again because it embeds the puppet. The
    // effect has no cap and is left alone.
    bakery.write("figures/cast/puppet.svg", R"(<svg><rect id="cap" width="30" height="20"/></svg>)");
    EXPECT_THAT(bakery.bake().made, ElementsAre(kBaked + "puppet.skel", "scene.png"));
}

TEST(Figures, BadSourcesAreRefusedWithFileAndReason) {
    // Each text is laid over the rig, which is what closes the loops: arm already hangs from body,
    // so body cannot hang from arm, and nod is already like bow, so bow cannot be like nod.
    const std::pair<const char*, const char*> figures[] = {
        {R"("colours": {})", "unknown key \"colours\""},
        {R"("palette": {"cloth": "red"})", "palette: cloth"},
        {R"("portraits": "kings")", "no set \"kings\""},
        {R"("wear": {"body": "cloak"})", "no piece \"body-cloak\""},
        {R"("wear": {"tail": "post"})", "no slot \"tail\""},
        {R"("wear": {"body": "odd"})", "\"mauve\" is neither"},
        {R"("wear": {"body": "empty"})", "nothing shows"},
        {R"("wear": {"body": "vast"})", "reaches more than"},
        {R"("wear": {"body": null})", "none of its slots"},
        {R"("slots": {"body": {"bone": "rib"}})", "no bone \"rib\""},
        {R"("bones": {"body": {"parent": "rib"}})", "no bone \"rib\""},
        {R"("bones": {"body": {"parent": "arm"}})", "its own ancestor"},
        {R"("poses": {"bow": {"rib": 3}})", "no bone \"rib\""},
        {R"("poses": {"bow": {"arm": [1, 2]}})", "not a rotation"},
        {R"("poses": {"bow": {"like": "bow"}})", "like itself"},
        {R"("animations": {"bow": {"like": "nod"}})", "like itself"},
        {R"("animations": {"bow": {"keys": [[0, "kneel"]]}})", "no pose \"kneel\""},
        {R"("animations": {"bow": {"keys": [[0.5, "bow"], [0.2, "bow"]]}})", "out of order"},
        {R"("animations": {"bow": {"keys": [[0, "bow", "wobbly"]]}})", "not an easing"},
        {R"("animations": {"bow": {"show": {"body": [[0, "glad"]]}}})", "variant \"glad\""},
        {R"("animations": {"bow": {"color": {"tail": [[0, "#ffffff"]]}}})", "no slot or group \"tail\""},
    };
    const std::pair<const char*, const char*> shots[] = {
        {"ghost", "no figure \"ghost\""},
        {"puppet?anim=fly", "no animation \"fly\""},
        {"puppet?skin=3", "no skin \"3\""},
        {"puppet?view=feet", "no view \"feet\""},
        {"puppet?time=soon", "\"time=soon\" is not"},
    };

    const Bakery bakery(kPuppet);
    std::vector<testing::Matcher<std::string>> expected;
    // The number in the name is the count of problems expected so far, so no two sources share a
    // name. Each source must be blamed exactly once, since the final match allows no extra
    // problem.
    const auto add = [&](std::string_view folder, std::string_view type, const std::string& text, const char* reason) {
        const std::string source = fmt::format("{}/bad{}.{}", folder, expected.size(), type);
        bakery.write(source, text);
        expected.push_back(AllOf(StartsWith(source + ": "), HasSubstr(reason)));
    };
    // Has to be the first add, because only then is the file itself called bad0.
    add("figures/cast", "json", R"({"extends": "cast/bad0"})", "extends itself");
    add("figures/cast", "json", R"({"extends": "gone"})", "no figures/gone.json");
    for (const auto& [text, reason] : figures)
        add("figures/cast", "json", fmt::format(R"({{"extends": "rig", {}}})", text), reason);
    for (const auto& [shot, reason] : shots)
        add("art", "svg", svg(fmt::format(R"(<image href="figure:{}" width="8" height="8"/>)", shot)), reason);
    EXPECT_THAT(bakery.bake().problems, testing::UnorderedElementsAreArray(expected));
}

TEST(Figures, APreviewShowsEachFigureInColourAndThenInBlack) {
    const Bakery bakery(kPuppet);
    const Cast cast{Sources(bakery.assets())};
    const Image page = lineUp(cast, {"puppet?skin=2"}, {});
    const auto blue = std::ranges::find(page.pixels, kBlue);
    ASSERT_NE(blue, page.pixels.end());
    // Pixels run row by row and the black figures take the lower half, so half the page further on
    // is the same spot of the same figure.
    EXPECT_EQ(blue[std::ssize(page.pixels) / 2], engine::kBlack);
    EXPECT_GT(std::ranges::count(rehearse(cast, "puppet", {.frames = 2}).pixels, kRed), 0);
}

// The models are not baked, so nothing else would notice a broken weapon style.
class WeaponStyles : public testing::TestWithParam<const char*> {};

TEST_P(WeaponStyles, HaveWhatABattleAsksFor) {
    const Cast cast{Sources("assets")};
    const SkeletonPlayer player(cast.figure(std::string("models/") + GetParam()).skeleton());
    for (const char* animation : {"wait", "walk", "hit", "die", "victory"})
        EXPECT_TRUE(player.hasAnimation(animation)) << animation;
    for (const char* animation : {"attack", "special"})
        EXPECT_TRUE(player.eventTime(animation, "hit")) << animation;
}

// A new style under models/ is checked here only once it is named in this list.
INSTANTIATE_TEST_SUITE_P(Figures, WeaponStyles, testing::Values("swordsman", "axeman", "archer", "flier"));

} // namespace
} // namespace bake
