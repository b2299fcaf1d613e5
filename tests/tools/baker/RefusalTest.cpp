/*
 * Feeds the bake faulty sources and checks that each is refused with a problem that starts with
 * its path and tells the reason. Most cases are rows of a table that one helper writes next to a
 * set of sound sources and bakes together. The last tests keep bakeries of their own, because they
 * check the complete list of problems where several sources share one fault or where the fault
 * belongs to a whole sheet.
 */
#include "support/bake/Bakery.h"

#include "engine/system/Files.h"

#include <gmock/gmock.h>

namespace bake {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// Something visible to draw. Cases that test another fault include it so that they are not refused
// as empty instead.
const std::string kSquare = "<rect width='8' height='8'/>";

// `source` is both the path to write and the expected start of the problem, while `reason` may
// stand anywhere in it.
struct BadSource {
    std::string source;
    std::string text;
    std::string reason;
};

// Besides giving the cases something to refer to, these hold two traps: the style "circular" and
// the part "endless" contain themselves. Neither is a problem until a layout uses it, which the
// count in expectRefused confirms. The digits font has just 0 and 1, and the tag part has a name
// without a default, for the cases that ask for more.
SourceFiles soundSources() {
    return {{"art/ui.sheet/ok.svg", svg(kSquare)},
            {"art/icons/loose.svg", svg(kSquare)},
            {"art/templates/tile.svg", svg("<rect width='8' height='8' fill='{{fill}}'/>")},
            {"art/templates/font-glyph.svg", engine::readFile("assets/art/templates/font-glyph.svg")},
            {"fonts/digits.json", R"({"typeface": "LXGW WenKai", "size": 8, "characters": "01"})"},
            {"layouts/styles/base.json", R"({"plain": {"z": 1}, "circular": {"style": "circular"}})"},
            {"layouts/parts/tag.json", R"({"name": "{{name}}"})"},
            {"layouts/parts/endless.json", R"({"children": [{"include": "parts/endless"}]})"}};
}

/// Bakes them all at once, which also shows that no fault hides another and that sound sources are not blamed.
void expectRefused(const std::vector<BadSource>& cases) {
    const Bakery bakery(soundSources());
    for (const BadSource& bad : cases)
        bakery.write(bad.source, bad.text);
    const Report report = bakery.bake();
    for (const BadSource& bad : cases)
        EXPECT_THAT(report.problems, Contains(AllOf(StartsWith(bad.source), HasSubstr(bad.reason))));
    // Together with the matches above, this shows that a case causes one problem and not a trail
    // of them.
    EXPECT_EQ(report.problems.size(), cases.size());
    EXPECT_EQ(bakery.bake().problems, report.problems) << "a refusal must not be forgotten by the next bake";
}

TEST(Refusals, Pictures) {
    const auto styled = [](std::string_view css) { return svg(fmt::format("<style>{}</style>{}", css, kSquare)); };
    // Some numbers sit right at a limit. A width of 2049 units is 4098 pixels at density 2, just
    // over 4096, and the slice of 4 + 4 uses up the 8-unit square and leaves no middle. Names
    // clash across folders: "ok.png" is a frame of the ui sheet already, and art/ui.svg would make
    // the same ui.png as that sheet. In the rows, "r1" lacks the fill that the template needs,
    // "r2" misspells an extra key, and "r4" appears twice in one object, which a plain JSON parse
    // would let through.
    expectRefused({
        {"art/broken.svg", "<svg>\n<g></svg>", "line 2: broken XML"},
        {"art/sizeless.svg", "<svg height='8' viewBox='0 0 8 8'/>", "width of <svg>"},
        {"art/huge.svg", "<svg width='2049' height='1'><rect width='1' height='1'/></svg>", "more than 4096"},
        {"art/empty.svg", svg(""), "empty"},
        {"art/a.sheet/clear.svg", svg("<rect width='8' height='8' opacity='0'/>"), "transparent"},
        {"art/shadow.svg", svg("<filter id='f'><feDropShadow/></filter>" + kSquare), "feDropShadow"},
        {"art/variable.svg", styled("rect { fill: var(--red) }"), "var()"},
        {"art/origin1.svg", svg("<g transform-origin='center'/>" + kSquare), "transform-origin"},
        {"art/origin2.svg", svg("<g style='fill: red; transform-origin: 0 0'/>" + kSquare), "transform-origin"},
        {"art/baseline.svg", styled("text { dominant-baseline: middle }"), "dominant-baseline"},
        {"art/css.svg", styled(".a { fill: red .b { fill: blue }"), "broken or unsupported CSS"},
        {"art/outside1.svg", svg("<use href='../other.svg#a'/>" + kSquare), "outside the picture"},
        {"art/outside2.svg", svg("<image href='photo.png'/>" + kSquare), "outside the picture"},
        {"art/scheme.svg", svg("<image href='hologram:a'/>" + kSquare), "hologram:"},
        {"art/dangling1.svg", svg("<use href='#gone'/>" + kSquare), "#gone names nothing"},
        {"art/dangling2.svg", styled("rect { fill: url('#gone') }"), "#gone names nothing"},
        {"art/twins.svg", svg("<g id='a'/><g id='a'/><use href='#a'/>" + kSquare), "more than one"},
        {"art/unstocked.svg", svg(kSquare, "data-use='gone'"), "art/library/gone.svg"},
        {"art/unfilled.svg", svg("<rect width='8' height='8' fill='{{fill}}'/>"), "nothing fills it"},
        {"art/faceless.svg", svg("<text y='8'>a</text>"), "no font-family"},
        {"art/face.svg", svg("<text y='8' style='font: 700 8px Arial, serif'>a</text>"), "not \"Arial\""},
        {"art/glyph.svg", svg("<text y='8' font-family='LXGW WenKai'>好<tspan>🐉</tspan></text>"), "glyph for \"🐉\""},
        {"art/sliced.svg", svg(kSquare, "data-slice='1 1 1 1'"), "only a frame"},
        {"art/a.sheet/overlap.svg", svg(kSquare, "data-slice='4 1 4 1'"), "no middle"},
        {"art/z.sheet/ok.svg", svg(kSquare), "already taken by art/ui.sheet/ok.svg"},
        {"art/ui.svg", svg(kSquare), "ui.png is already made"},
        {"art/rows1.json", R"({"template": "tile", "pictures": {"r1": {}}})", "needs a value for \"fill\""},
        {"art/rows2.json", R"({"template": "tile", "pictures": {"r2": {"fill": "red", "fil": 1}}})", "no key \"fil\""},
        {"art/rows3.json", R"({"template": "gone", "pictures": {"r3": {}}})", "art/templates/gone.svg"},
        {"art/rows4.json", R"({"template": "tile", "pictures": {"r4": {}, "r4": {}}})", "given twice"},
        {"art/rows5.json", R"({"template": "tile", "pictures": {"../r5": {"fill": "red"}}})", "not a plain path"},
    });
}

TEST(Refusals, Layouts) {
    // A nameless node is reported by its place, counted from one, so "a/#2" is the second child of
    // "a". A share needs its percent sign and a signed remainder: "50" and "100%40" fail where
    // "100%-4" would pass. The frame is called "ok.png" without a folder, so "icons/ok.png" finds
    // nothing. In "a/b" the path means a child, but "b" is a sibling of "a". A timeline belongs to
    // the root, its keys must ascend, and a node without particles cannot emit.
    const std::vector<std::pair<std::string, std::string>> layouts{
        {R"({"children": [})", "parse error"},
        {R"({"type": "Spirit"})", "unknown type \"Spirit\""},
        {R"({"children": [{"name": "a", "children": [{}, {"text": ""}]}]})", "a/#2: unknown key \"text\""},
        {R"({"pos": ["50", 0]})", "not a number or a share"},
        {R"({"size": ["100%40", 0]})", "not a number or a share"},
        {R"({"color": "red"})", "not a colour"},
        {R"({"opacity": 256})", "more than 255"},
        {R"({"type": "Sprite", "picture": "gone.png"})", "no picture or frame \"gone.png\""},
        {R"({"type": "Sprite", "picture": "icons/ok.png"})", "no picture or frame"},
        {R"({"type": "Button", "title": {"text": "🐉"}})", "glyph for \"🐉\""},
        {R"({"type": "BitmapLabel", "font": "resources/fonts/gone.fnt"})", "no bitmap font"},
        {R"({"type": "BitmapLabel", "font": "resources/fonts/digits.fnt", "text": "12"})", "glyph for \"2\""},
        {R"({"type": "Particles", "file": "resources/particle/gone.plist"})", "no particle effect"},
        {R"({"type": "Skeleton", "file": "ui"})", "no skeleton"},
        {R"({"style": ["plain", "gone"]})", "no style \"gone\""},
        {R"({"style": "circular"})", "contains itself"},
        {R"({"include": "parts/gone"})", "no part"},
        {R"({"include": "parts/endless"})", "contains itself"},
        {R"({"include": "parts/tag"})", "needs a value for \"name\""},
        {R"({"include": "parts/tag", "with": {"name": "a", "nmae": "b"}})", "no parameter \"nmae\""},
        {R"({"children": [{"timeline": {}}]})", "unknown key \"timeline\""},
        {R"({"children": [{"name": "a"}, {"name": "b"}], "timeline": {"a/b": {}}})", "no node is named \"b\""},
        {R"({"children": [{"name": "a"}], "timeline": {"a": {"scale": [[9, 1], [3, 2]]}}})", "out of order"},
        {R"({"children": [{"name": "a"}], "timeline": {"a": {"scale": [[0, 1, "wobble"]]}}})", "not an easing"},
        {R"({"children": [{"name": "a"}], "timeline": {"a": {"emit": [[0, true]]}}})", "cannot emit"},
        {R"({"children": [{"name": "a"}], "timeline": {"a": {"picture": [[0, "gone.png"]]}}})", "no picture or"},
    };
    // base.json already defines "plain", and it is the second file to do so that gets the blame.
    // The style itself stays usable, so the layout that lists "plain" and "gone" is refused for
    // "gone".
    std::vector<BadSource> cases{{"layouts/styles/more.json", R"({"plain": {}})", "already has a style"}};
    // The size grows with each push, so it serves as a file number: the list starts with one case
    // and the first layout becomes bad1.json.
    for (const auto& [text, reason] : layouts)
        cases.push_back({fmt::format("layouts/bad{}.json", cases.size()), text, reason});
    expectRefused(cases);
}

TEST(Refusals, ParticlesFontsAndTables) {
    // An effect may be a single emitter or a list of them, and a picture one name or several; a
    // missing name is found in either form. The idle effect has a picture that exists but neither
    // a rate nor a burst, so nothing would ever come out of it. In twice.json the repeated "hp"
    // lies within one row, since the same key in different rows is normal.
    expectRefused({
        {"particles/key.json", R"({"picture": "ok.png", "rate": 1, "colour": []})", "unknown key \"colour\""},
        {"particles/gone.json", R"({"emitters": [{"picture": ["ok.png", "gone.png"], "rate": 1}]})", "gone.png"},
        {"particles/range.json", R"({"picture": "ok.png", "rate": 1, "life": [2, 1]})", "[least, most]"},
        {"particles/idle.json", R"({"picture": "icons/loose.png"})", "never emit"},
        {"fonts/glyph.json", R"({"typeface": "LXGW WenKai", "size": 8, "characters": "🐉"})", "no glyph"},
        {"fonts/sizeless.json", R"({"typeface": "LXGW WenKai", "characters": "1"})", "\"size\" is missing"},
        {"tables/broken.json", "[1,\n2,]", "line 2"},
        {"tables/twice.json", R"([{"hp": 1}, {"hp": 1, "hp": 2}])", "\"hp\" is given twice"},
        {"tables/glyph.json", R"([{"name": "🐉"}])", "no glyph"},
    });
}

// Two pictures use the broken library, and the layout needs a frame that cannot be made because of
// it. ElementsAre with one matcher demands that none of these adds a problem, so the reader sees
// just the place to mend.
TEST(Refusals, AFaultyLibraryIsBlamedOnceAndNotItsUsers) {
    const Bakery bakery({{"art/library/trees.svg", "<svg>\n\n<feDropShadow/></svg>"},
                         {"art/a.svg", svg(kSquare, "data-use='trees'")},
                         {"art/ui.sheet/b.svg", svg(kSquare, "data-use='trees'")},
                         {"layouts/Page.json", R"({"type": "Sprite", "picture": "b.png"})"}});
    EXPECT_THAT(bakery.bake().problems, ElementsAre(StartsWith("art/library/trees.svg: line 3: feDropShadow")));
}

// The refusal falls on the library itself, though the picture that lists it never draws "he".
TEST(Refusals, AFigureInALibrary) {
    const Bakery bakery({{"art/library/cast.svg", "<svg><image id='he' href='figure:guanyu'/></svg>"},
                         {"art/a.svg", svg(kSquare, "data-use='cast'")}});
    EXPECT_THAT(bakery.bake().problems, ElementsAre(StartsWith("art/library/cast.svg: line 1: an image")));
}

// Mixed densities are the fault of no single picture, so the problem starts with the sheet's name
// instead of a path. The wide picture is 2048 x 2 = 4096 pixels, which is allowed for a picture,
// but the border that a sheet repeats around a frame no longer fits.
TEST(Refusals, Sheets) {
    const Bakery bakery({{"art/mixed.sheet/a.svg", svg(kSquare)},
                         {"art/mixed.sheet/b.svg", svg(kSquare, "data-density='1'")},
                         {"art/wide.sheet/c.svg", "<svg width='2048' height='1'><path d='M0 0H2048V1H0'/></svg>"}});
    EXPECT_THAT(bakery.bake().problems,
                ElementsAre(StartsWith("mixed: a sheet has one density"), HasSubstr("do not fit in 4096 x 4096")));
}

} // namespace
} // namespace bake
