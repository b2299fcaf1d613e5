/*
 * Checks how JSON sources become the documents that the game loads. One test bakes layouts built
 * from styles and parts and compares each with the flat layout it should turn into. The other
 * follows a particle effect, a table and a layout to their output paths.
 */
#include "support/bake/Bakery.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace bake {
namespace {

TEST(Layouts, StylesAndPartsAreWorkedIn) {
    const Bakery bakery({
        {"layouts/styles/all.json", R"({
            "big": {"fontSize": 40, "outline": 2},
            "warning": {"style": "big", "textColor": "#ff0000"},
            "button": {"type": "Button", "title": {"style": "big"}, "children": [{"name": "dot", "z": 1}]}})"},
        {"layouts/parts/price.json", R"({"defaults": {"at": [1, 2]}, "pos": "{{at}}", "z": "{{z|3}}", "children": [
            {"type": "Label", "name": "amount", "text": "{{amount}}"}, {"name": "{{amount}} {{unit|coins}}"}]})"},
        {"layouts/parts/box.json", R"({"children": [{"name": "lid"}, "{{inside|null}}"]})"},
    });
    struct Case {
        std::string written;
        std::string flat;
    };
    // In the first case "warning" brings in "big", the layout's own 9 beats its fontSize of 40,
    // and null takes the outline away. In the second, objects merge key by key and children by
    // name: "dot" keeps its z and its first place and gains a tag, while "new" goes to the end.
    // The third fills a part: "at" stays an array, 30 becomes the text "30", and the unit falls
    // back to "coins". In the last, a list given for "inside" is spliced into the children, and
    // the null default leaves no child behind.
    const std::vector<Case> cases{
        {R"({"type": "Label", "style": ["warning"], "fontSize": 9, "outline": null})",
         R"({"type": "Label", "fontSize": 9, "textColor": "#ff0000"})"},
        {R"({"style": "button", "title": {"text": "好"}, "children": [{"name": "new"}, {"name": "dot", "tag": 5}]})",
         R"({"type": "Button", "title": {"fontSize": 40, "outline": 2, "text": "好"},
             "children": [{"name": "dot", "z": 1, "tag": 5}, {"name": "new"}]})"},
        {R"({"include": "parts/price", "with": {"amount": 30}, "children": [{"name": "amount", "style": "big"}]})",
         R"({"pos": [1, 2], "z": 3, "children": [
             {"type": "Label", "name": "amount", "text": "30", "fontSize": 40, "outline": 2}, {"name": "30 coins"}]})"},
        {R"({"include": "parts/box", "with": {"inside": [{"include": "parts/box"}, {"pos": ["50%", "100%-4"]}]},
             "timeline": {"lid": {"move": [[0, [0, 0], "backOut"], [9, [0, 5]]]}}})",
         R"({"children": [{"name": "lid"}, {"children": [{"name": "lid"}]}, {"pos": ["50%", "100%-4"]}],
             "timeline": {"lid": {"move": [[0, [0, 0], "backOut"], [9, [0, 5]]]}}})"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i)
        bakery.write(fmt::format("layouts/hero/{}.json", i), cases[i].written);

    ASSERT_THAT(bakery.bake().problems, testing::IsEmpty());
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(bakery.document(fmt::format("resources/csb/hero/{}.csb", i)), engine::parseDocument(cases[i].flat));
    // Styles and parts are ingredients and get no output of their own.
    EXPECT_FALSE(bakery.has("resources/csb/parts") || bakery.has("resources/csb/styles"));
}

// The effect moves from particles/ to resources/particle/ with its content unchanged, and the
// layout has to name it by that output path. The table may hold a comment. The label font arrives
// although none of these sources asks for it.
TEST(Documents, ArriveWhereTheGameLooksForThem) {
    const std::string effect = R"({"emitters": [{"picture": "spark.png", "burst": 9, "life": [1, 2.5]}]})";
    const Bakery bakery({{"art/fx.sheet/spark.svg", svg("<circle r='4'/>")},
                         {"particles/fire.json", effect},
                         {"tables/levels/shu.json", R"([{"name": "长坂坡"} /* The bridge. */])"},
                         {"layouts/Camp.json", R"({"type": "Particles", "file": "resources/particle/fire.plist"})"}});
    ASSERT_THAT(bakery.bake().problems, testing::IsEmpty());

    EXPECT_EQ(bakery.document("resources/particle/fire.plist"), engine::parseDocument(effect));
    EXPECT_EQ(bakery.document("tables/levels/shu.json").at(0).at("name"), "长坂坡");
    EXPECT_TRUE(bakery.has("resources/fonts/label.ttf"));
}

} // namespace
} // namespace bake
