/*
 * Bakes small diary chapters and checks either the layouts and pictures that come out or the
 * problems reported instead. A chapter is a JSON string built by a helper, written under
 * tables/diary/ and baked together with the leaves, styles and scenery that a page is composed of.
 * Sound chapters are read back as a left and a right layout named after the page's key. Faulty
 * ones are baked in a single run, and each expected problem is matched to the file it came from.
 */
#include "support/bake/Bakery.h"

#include "engine/system/Files.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace bake {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

/// What a page's layouts are made of: the leaves, their part, the text styles and a battlefield.
SourceFiles bookSources() {
    const std::string leaf = "<svg width='480' height='590'><rect width='480' height='590' fill='#f5ebd2'/></svg>";
    return {{"art/resources/UI/diaryLevels/map_inl.svg", leaf},
            {"art/resources/UI/diaryLevels/map_inr.svg", leaf},
            {"art/resources/UI/Map1_1.sheet/map1_scenery.svg",
             "<svg width='3000' height='750' data-density='1'><rect width='3000' height='750' fill='#9bc'/></svg>"},
            {"layouts/parts/diary-page.json", engine::readFile("assets/layouts/parts/diary-page.json")},
            {"layouts/styles/text.json", engine::readFile("assets/layouts/styles/text.json")},
            {"tables/app/levels.json", R"([{"title": "穿越时空"}, {"title": "初涉秘境"}])"}};
}

// Makes a table with a single page. The texts go through Json, which quotes and escapes them,
// while `cast` is pasted in as it stands and so has to be a JSON array already, such as ["GW999"].
// The doubled braces are fmt's spelling of a plain one.
std::string chapter(std::string_view key, const std::vector<std::string>& texts, int field = 1,
                    std::string_view cast = R"([])") {
    return fmt::format(R"({{"pages": [{{"key": "{}", "texts": {}, "picture": {{"field": {}, "cast": {}}}}}]}})", key,
                       engine::Json(texts).dump(), field, cast);
}

// Lists the labels as "name:text", parents before children and siblings in order, so that
// ElementsAre checks the reading order along with the words. A label without a name or text gives
// an empty half instead of throwing.
std::vector<std::string> labels(const engine::Json& layout) {
    std::vector<std::string> names;
    // A std::function, because the lambda calls itself and so needs a type that can be named
    // before its body.
    const std::function<void(const engine::Json&)> walk = [&](const engine::Json& node) {
        if (node.value("type", "") == "Label")
            names.push_back(node.value("name", "") + ":" + node.value("text", ""));
        for (const engine::Json& child : node.value("children", engine::Json::array()))
            walk(child);
    };
    walk(layout);
    return names;
}

/// Bakes each chapter as a table of its own, and expects the problem that names it.
Report expectEachRefused(Bakery& bakery, const std::vector<std::pair<std::string, std::string>>& cases) {
    // The index in the file name ties a problem to its case, so two cases may fail for similar
    // reasons without being mixed up.
    for (std::size_t index = 0; index < cases.size(); ++index)
        bakery.write(fmt::format("tables/diary/bad{}.json", index), cases[index].first);
    Report report = bakery.bake();
    for (std::size_t index = 0; index < cases.size(); ++index)
        EXPECT_THAT(report.problems, Contains(AllOf(StartsWith(fmt::format("tables/diary/bad{}.json", index)),
                                                    HasSubstr(cases[index].second))));
    return report;
}

// Five texts split into 4 + 1, and the numbering starts again at Text_1 on the right leaf. A
// single text leaves nothing over for the right, so the caption appears there, filled from the
// first title in levels.json.
TEST(DiaryPages, FourTextsGoLeftAndTheRestUnderThePicture) {
    Bakery bakery(bookSources());
    bakery.write("tables/diary/chapter1.json", chapter("GKA002_2", {"竹林深处有一块焦地。", "它扭头就跑。",
                                                                    "跑得很不服气。", "我问小乔。", "她说巧了。"}));
    bakery.write("tables/diary/chapter2.json", chapter("GKA001_1", {"妈喊我吃饭。"}));
    ASSERT_THAT(bakery.bake().problems, IsEmpty());

    const std::string folder = "resources/csb/diary/diarycont/";
    EXPECT_THAT(labels(bakery.document(folder + "GKA002_2_l.csb")),
                testing::ElementsAre("Text_1:竹林深处有一块焦地。", "Text_2:它扭头就跑。", "Text_3:跑得很不服气。",
                                     "Text_4:我问小乔。"));
    EXPECT_THAT(labels(bakery.document(folder + "GKA002_2_r.csb")), testing::ElementsAre("Text_1:她说巧了。"));
    // A picture with its leaf to itself has the level's title beneath it.
    EXPECT_THAT(labels(bakery.document(folder + "GKA001_1_r.csb")), testing::ElementsAre("caption:—— 穿越时空 ——"));
    const Image picture = bakery.picture("resources/UI/diaryLevels/story/GKA002_2.png");
    EXPECT_EQ(picture.width, 543);
    EXPECT_EQ(picture.height, 435);
}

TEST(DiaryPages, AStoryThatCannotBeShownIsRefusedWithItsPage) {
    Bakery bakery(bookSources());
    std::string tooLong;
    // One sentence is 24 characters, so a text has 96 and the four of GKA005_1 come to 384. Four
    // is a number of texts that the left leaf takes, which leaves their length as the fault.
    // GKA006_1 is the reverse: nine texts of one character, too many but not too long.
    for (int sentence = 0; sentence < 4; ++sentence)
        tooLong += "这一段话写得实在太长了，长到一页纸怎么也放不下。";
    const std::vector<std::pair<std::string, std::string>> cases{
        {chapter("GKA003_1", {"好", "好"}, 13), "GKA003_1 stands on no battlefield: 13"},
        {chapter("GKA003", {"好"}), "\"GKA003\" is no story page's key"},
        {chapter("GKA004_1", {"好"}, 1, R"(["GW999"])"), "casts \"GW999\", whom no figure plays"},
        {chapter("GKA005_1", std::vector<std::string>(4, tooLong)), "too long for one leaf"},
        {chapter("GKA006_1", std::vector<std::string>(9, "好")), "more than 8 texts"},
    };
    const Report report = expectEachRefused(bakery, cases);
    // One problem for each case also means that the leaves, styles and scenery are not blamed.
    EXPECT_EQ(report.problems.size(), cases.size());
}

TEST(DiaryPages, AStagingThatNamesWhatIsNotThereIsRefusedWithItsPage) {
    Bakery bakery(bookSources());
    // Gives GW001 two poses and one face. An animation named "face.happy" counts as a face, so it
    // is missing from the poses that the refusal lists and is refused when asked for as a pose.
    bakery.write("figures/cast/mouse.json", R"({"ids": ["GW001"], "animations": {"wait": {"keys": [[0, {}]]},
                                                "walk": {"keys": [[0, {}]]}, "face.happy": {"keys": [[0, {}]]}}})");
    // Puts GW001 on field 1 in a page that is otherwise sound; `picture` is raw JSON for one more
    // member of the picture, which then holds the fault.
    const auto staged = [](std::string_view key, std::string_view picture) {
        return fmt::format(
            R"({{"pages": [{{"key": "{}", "texts": ["好"], "picture": {{"field": 1, "cast": ["GW001"], {}}}}}]}})", key,
            picture);
    };
    const std::vector<std::pair<std::string, std::string>> cases{
        {staged("GKA001_1", R"("stage": [{"who": "GW002", "x": 0.5}])"), "stages \"GW002\", who is not in its cast"},
        {staged("GKA002_1", R"("stage": [{"who": "GW001", "pose": "fly"}])"),
         "GW001 has no pose \"fly\"; it has wait, walk"},
        {staged("GKA003_1", R"("stage": [{"who": "GW001", "pose": "face.happy"}])"), "has no pose \"face.happy\""},
        {staged("GKA004_1", R"("stage": [{"who": "GW001", "face": "sad"}])"), "GW001 has no face \"sad\""},
        {staged("GKA005_1", R"("stage": [{"who": "GW001", "facing": "up"}])"), "faces \"up\""},
        {staged("GKA006_1", R"("stage": [{"who": "GW001", "x": 3}])"), "\"x\" is 3"},
        {staged("GKA007_1", R"("stage": [{"who": "GW001", "pos": 1}])"), "has no \"pos\""},
        {staged("GKA008_1", R"("props": [{"prop": "spaceship"}])"), "the prop \"spaceship\"; there are arrows"},
    };
    expectEachRefused(bakery, cases);
}

} // namespace
} // namespace bake
