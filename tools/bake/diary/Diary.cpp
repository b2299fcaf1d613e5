/*
 * Turns the chapter tables of a story book into two jobs per page: one for its layouts and one for
 * its illustration. `planDiary` reads and checks the tables on the planning thread, while the
 * layouts and SVG text are composed later, when the jobs' prepare functions run on any thread. The
 * layout half picks a font size by counting lines, places texts, picture and caption on the
 * leaves, then flattens, checks and encodes the result. The picture half stacks scenery, props and
 * figures into one SVG that the studio draws. Leaves measure y upwards and the illustration
 * measures it downwards, so the two sets of constants must not be mixed. Bad input is refused by
 * throwing.
 */
#include "bake/diary/Diary.h"

#include "CodeDigest.h"
#include "bake/figures/Description.h"
#include "bake/layouts/LayoutChecker.h"
#include "bake/layouts/LayoutExpander.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <regex>

namespace bake {
namespace {

using engine::Json;

constexpr std::string_view kFolder = "tables/diary";
constexpr const char* kLevelTitles = "tables/app/levels.json";
// This and `kPictures` end in a slash because the page's key is appended directly.
constexpr std::string_view kOutputs = "resources/csb/diary/diarycont/";
constexpr std::string_view kPictures = "resources/UI/diaryLevels/story/";
/// The last page of chapter two's ending, which is one layout over the whole book.
constexpr std::string_view kEpilogue = "GKA066_3_e";
// Decides both when texts run on to the right leaf, at the fifth, and the most that a page may
// have, eight.
constexpr int kTextsOnALeaf = 4;
constexpr int kSpokenTag = 3389;
constexpr int kLastField = 12;

// Where things go on a leaf, in its own units: text within x 50 to 412 of a left leaf and 68 to 430 of a right one,
// y 50 to 540.
constexpr float kLeafTop = 540;
constexpr float kLeafBottom = 50;
// The same for both leaves: 50 + 362 is 412 and 68 + 362 is 430. `countLines` breaks at this width
// and the labels wrap at it, so the height that is reckoned matches the one that is shown.
constexpr float kTextWidth = 362;
constexpr float kParagraphGap = 14;
// A multiple of the font size, from one line to the next within a paragraph.
constexpr float kLineSpacing = 1.45f;
// Tried in this order and the first that fits is taken, so they must run from large to small.
constexpr std::array kFontSizes{26.0f, 24.0f, 22.0f, 20.0f};
constexpr float kPictureWidth = 362;
constexpr float kPictureHeight = 290;
constexpr float kPictureGap = 16;
/// Where a picture that has its leaf to itself stands, with room for its caption.
constexpr float kPictureLowY = 345;

// The window onto a battlefield's scenery, 3000 by 750, that a picture shows: the ground line lies at y 560.
constexpr float kSceneryTop = 250;
constexpr float kSceneryHeight = 450;
constexpr float kGroundY = 560;
/// The stage view of a figure is 400 by 360, with the feet at (200, 340).
constexpr float kStageWidth = 400;
constexpr float kStageHeight = 360;
// Feet stand 20 above the lower edge of the view, so `illustration` must place an image by this
// line and not by its bottom.
constexpr float kStageFeetY = 340;

/// A figure as the picture shows it: its feet at `x` of the width, `back` (0 to 1) further off, `up` of the height
/// above the ground, facing right unless `left`, in a frame of one of its animations.
struct Placing {
    // An id from the page's cast, not the name of a figure's file; `readCastIds` gives the link
    // between the two.
    std::string who;
    float x = 0.5f;
    float back = 0;
    float up = 0;
    float size = 1;
    bool left = false;
    std::string pose = "wait";
    float time = 0;
    std::string face;
};

/// A thing that the baker draws itself, centred at (`x`, `y`) of the picture, `size` of its height tall.
struct Prop {
    // A key of `propDrawings`. `readProp` makes sure of that, and `propElement` relies on it.
    std::string name;
    float x = 0.5f;
    float y = 0.5f;
    float size = 0.2f;
    // In degrees, clockwise, as SVG turns things when y points down.
    float turn = 0;
    bool flip = false;
    // Whether it is painted over the figures instead of between them and the scenery.
    bool front = false;
};

// One row of a chapter table after `readPages` has checked it. Later code counts on what was
// checked there: the key has the form of a story page, there are at most eight texts, the field is
// 1 to 12, and whoever is staged is also in the cast.
struct Page {
    std::string key;
    std::vector<std::string> texts;
    int field = 1;
    std::vector<std::string> cast;
    // Words about the scene. They end up in a comment inside the SVG and draw nothing.
    std::string moment;
    // May be empty, in which case `illustration` lines up the cast by itself.
    std::vector<Placing> stage;
    std::vector<Prop> props;
};

// Declared ahead because `readProp` checks names against the table, which stands further down with
// the drawing code.
const std::map<std::string, std::string>& propDrawings();

// Reads an optional number and holds it to a range that includes both ends. Despite the name it
// need not lie within 0 and 1: a prop's turn goes from -360 to 360. The value is compared as a
// float, so a limit written in a table, such as 0.03, rounds just as the limit in the code does
// and passes.
float fraction(const Json& object, const char* name, float fallback, float low, float high, const std::string& key) {
    const float value = object.value(name, fallback);
    // Written as a negation so that a NaN, for which both comparisons are false, would be refused
    // too.
    if (!(value >= low && value <= high))
        throw engine::Error("{}: \"{}\" is {}, not within {} and {}", key, name, value, low, high);
    return value;
}

// Most staging keys are optional, so a misspelt one would otherwise go unnoticed and leave its
// default in place: "facng" would simply turn the figure to the right.
void checkKeys(const Json& object, std::initializer_list<std::string_view> known, const std::string& key) {
    if (!object.is_object())
        throw engine::Error("{}: a staging entry is an object: {}", key, object.dump());
    for (const auto& [name, value] : object.items())
        if (std::find(known.begin(), known.end(), name) == known.end())
            throw engine::Error("{}: a staging entry has no \"{}\"", key, name);
}

// Reads one entry of "stage". "who" is required and the rest have defaults. The page's cast must
// already be filled in, since the figure is looked up there.
Placing readPlacing(const Json& row, const Page& page) {
    checkKeys(row, {"who", "x", "back", "up", "size", "facing", "pose", "time", "face"}, page.key);
    Placing placing{.who = row.at("who")};
    if (std::find(page.cast.begin(), page.cast.end(), placing.who) == page.cast.end())
        throw engine::Error("{} stages \"{}\", who is not in its cast", page.key, placing.who);
    // Reaches a fifth of the width past either edge, so that a figure can stand half out of the
    // picture; the clip path in `illustration` cuts off what sticks out.
    placing.x = fraction(row, "x", 0.5f, -0.2f, 1.2f, page.key);
    placing.back = fraction(row, "back", 0, 0, 1, page.key);
    // Below zero the feet sink under the ground line: -0.3 is 87 units down in a picture 290 high.
    placing.up = fraction(row, "up", 0, -0.3f, 1, page.key);
    placing.size = fraction(row, "size", 1, 0.2f, 2, page.key);
    const std::string facing = row.value("facing", "right");
    if (facing != "left" && facing != "right")
        throw engine::Error("{}: \"{}\" faces \"{}\", not \"left\" or \"right\"", page.key, placing.who, facing);
    placing.left = facing == "left";
    // Whether the figure has this pose or face is not known yet, as that takes the figure's own
    // file. `checkPose` finds out when the picture is prepared.
    placing.pose = row.value("pose", placing.pose);
    placing.time = fraction(row, "time", 0, 0, 10, page.key);
    placing.face = row.value("face", "");
    return placing;
}

// Reads one entry of "props". "prop" is required; the others have defaults.
Prop readProp(const Json& row, const std::string& key) {
    checkKeys(row, {"prop", "x", "y", "size", "turn", "flip", "front"}, key);
    Prop prop{.name = row.at("prop")};
    // Refusing an unknown name here blames the chapter while it is being planned, and lets
    // `propElement` look the drawing up without a test of its own. The message lists the names
    // that would have worked.
    if (!propDrawings().contains(prop.name)) {
        std::string known;
        for (const auto& [name, drawing] : propDrawings())
            known += (known.empty() ? "" : ", ") + name;
        throw engine::Error("{} asks for the prop \"{}\"; there are {}", key, prop.name, known);
    }
    prop.x = fraction(row, "x", 0.5f, -0.2f, 1.2f, key);
    prop.y = fraction(row, "y", 0.5f, -0.2f, 1.2f, key);
    prop.size = fraction(row, "size", 0.2f, 0.03f, 1.5f, key);
    prop.turn = fraction(row, "turn", 0, -360, 360, key);
    prop.flip = row.value("flip", false);
    prop.front = row.value("front", false);
    return prop;
}

/// The level or ending that a page belongs to, and the number of its page there: "GKA002_2" is page 2 of "GKA002",
/// "GKA066_1_e" page 1 of "GKA066_e".
std::pair<std::string, int> storyAndPage(const std::string& key) {
    // Static, so that the pattern is compiled once. Three digits for the level and one for the
    // page are all it takes, so "GKA002_10" is refused.
    static const std::regex pattern(R"((GKA\d{3})_(\d)(_e)?)");
    std::smatch match;
    if (!std::regex_match(key, match, pattern))
        throw engine::Error("\"{}\" is no story page's key", key);
    // The third group is unmatched for a level's page and then gives an empty string, so
    // "GKA002_2" yields "GKA002" and 2.
    return {match[1].str() + match[3].str(), std::stoi(match[2].str())};
}

// True for levels 67 to 78, whose pages lie on other leaf pictures. The key must have passed
// `storyAndPage`, which guarantees three digits at positions 3 to 5: "GKA067_1" gives 67 and is
// one, "GKA066_3_e" gives 66 and is not.
bool isFrontier(const std::string& key) {
    const int level = std::stoi(key.substr(3, 3));
    return level > 66 && level < 79;
}

// Reads and checks the rows of one chapter in their order. The first bad row throws, so the caller
// gets either the whole chapter or none of it.
std::vector<Page> readPages(const Json& table) {
    std::vector<Page> pages;
    for (const Json& row : table.at("pages")) {
        Page page{.key = row.at("key")};
        // Called for its check alone. `isFrontier`, `captionOf` and `tagSpoken` later take the key
        // apart and need it to be well formed.
        storyAndPage(page.key);
        for (const Json& text : row.at("texts"))
            page.texts.push_back(text);
        // The left leaf takes texts 1 to 4 and the right one 5 to 8; a ninth would have no place.
        if (page.texts.size() > std::size_t{2} * kTextsOnALeaf)
            throw engine::Error("{} has more than {} texts", page.key, 2 * kTextsOnALeaf);
        const Json& picture = row.at("picture");
        page.field = picture.at("field");
        // The number becomes part of a file name in `scenery`, "map1_scenery.svg" to
        // "map12_scenery.svg".
        if (page.field < 1 || page.field > kLastField)
            throw engine::Error("{} stands on no battlefield: {}", page.key, page.field);
        // The cast has to be read before the stage, because `readPlacing` looks its figures up in
        // it.
        for (const Json& member : picture.at("cast"))
            page.cast.push_back(member);
        page.moment = picture.value("moment", "");
        // Without "stage" or "props" the loops run over an empty array, so both keys may be left
        // out.
        for (const Json& placing : picture.value("stage", Json::array()))
            page.stage.push_back(readPlacing(placing, page));
        for (const Json& prop : picture.value("props", Json::array()))
            page.props.push_back(readProp(prop, page.key));
        pages.push_back(std::move(page));
    }
    return pages;
}

/// The closing marks that never start a line: the game moves the character before one down with it.
constexpr std::u32string_view kClosing = U"，。、；：？！…）》」』”’,.;:?!)";

/// The lines that a paragraph takes, broken as the game breaks it: at the width, between any two characters, but never
/// before a closing mark.
int countLines(const Typeface& typeface, std::u32string_view text, float fontSize) {
    // An empty text still takes one line, as its label does on the leaf.
    int lines = 1;
    float used = 0;
    float previous = 0;
    for (const char32_t character : text) {
        // `advance` is in parts of the font size, so a character as wide as the font is high takes
        // 26 units at size 26.
        const float advance = typeface.advance(character) * fontSize;
        // With such characters at size 26, thirteen fill 338 of the 362 units; the fourteenth
        // would reach 364 and opens a new line.
        if (used + advance > kTextWidth) {
            ++lines;
            // A closing mark takes the character before it along to the new line. If both are 26
            // wide, the line starts at 26 and stands at 52 once the mark is added. Any other
            // character starts its line at 0.
            used = kClosing.find(character) != std::u32string_view::npos ? previous : 0;
        }
        used += advance;
        previous = advance;
    }
    return lines;
}

// Splits UTF-8 into code points, because widths and closing marks go by character and not by byte.
// The bytes E5 95 8A are one character of length 3: the first leaves 5, the second makes it 0x155
// and the third 0x554A.
std::u32string decode(const std::string& text) {
    std::u32string characters;
    for (std::size_t at = 0; at < text.size();) {
        const unsigned char first = static_cast<unsigned char>(text[at]);
        // The first byte tells the length. A continuation byte that turns up here on its own
        // counts as a character of one byte, so the loop moves on regardless.
        const std::size_t length = first < 0xC0 ? 1 : first < 0xE0 ? 2 : first < 0xF0 ? 3 : 4;
        // Strips the length bits from the first byte: the mask is 0x1F for two bytes, 0x0F for
        // three and 0x07 for four.
        char32_t character = length == 1 ? first : first & (0xFF >> (length + 1));
        // The second condition stops at the end of a text that breaks off inside a character. `at`
        // then jumps past the end, which finishes the outer loop.
        for (std::size_t more = 1; more < length && at + more < text.size(); ++more)
            character = (character << 6) | (static_cast<unsigned char>(text[at + more]) & 0x3F);
        characters.push_back(character);
        at += length;
    }
    return characters;
}

// The first line counts 1.25 times the font size and each further one 1.45 times. Three lines at
// size 20 take 20 * (1.25 + 2.9), which is 83.
float paragraphHeight(int lines, float fontSize) {
    return fontSize * (1.25f + kLineSpacing * float(lines - 1));
}

/// The labels "Text_<first>" onwards, from the top of `room` down, in the largest size at which all of them fit.
Json placeTexts(const Typeface& typeface, const Page& page, int first, float left, float top, float bottom) {
    // `first` counts from 1 over the whole page, so 5 begins at index 4. If the page has no such
    // text, the loops below do nothing and the result is an empty array.
    const std::size_t begin = std::size_t(first - 1);
    const std::size_t end = std::min(page.texts.size(), begin + kTextsOnALeaf);
    // All texts of a leaf share one size, so one that does not fit starts the whole leaf again in
    // the next size. The two leaves of a page are fitted separately and may differ.
    for (const float fontSize : kFontSizes) {
        Json labels = Json::array();
        float y = top;
        for (std::size_t index = begin; index < end; ++index) {
            const int lines = countLines(typeface, decode(page.texts[index]), fontSize);
            // The names start again on each leaf: the page's fifth text is "Text_1" of the right
            // one. `y` is the top of the paragraph.
            Json label = {{"style", "paragraph"},      {"name", fmt::format("Text_{}", index - begin + 1)},
                          {"text", page.texts[index]}, {"fontSize", fontSize},
                          {"wrap", kTextWidth},        {"pos", {left, y}}};
            labels.push_back(std::move(label));
            y -= paragraphHeight(lines, fontSize) + kParagraphGap;
        }
        // The gap after the last paragraph needs no room and is added back. Four paragraphs of
        // three lines at size 26 take 4 * 107.9 + 3 * 14, about 474, and fit the 490 of a left
        // leaf. With four lines each they would take about 624, and a smaller size is tried.
        if (y + kParagraphGap >= bottom)
            return labels;
    }
    // Below the smallest size there is no way out but shorter texts, so the page is refused.
    throw engine::Error("the texts of {} from {} on are too long for one leaf", page.key, first);
}

/// Tags the texts that have a spoken line, a score "audio/<story>_<page>_<text>.abc".
void tagSpoken(const Sources& sources, const Page& page, int first, Json& labels) {
    // For an ending the story keeps its suffix: the first text of "GKA066_1_e" is looked for as
    // "audio/GKA066_e_1_1.abc".
    const auto [story, number] = storyAndPage(page.key);
    // `labels` must be in the order in which `placeTexts` made them, starting with text `first`.
    // The score's number counts over the page, so label 0 of a right leaf belongs to text 5,
    // although its name is "Text_1".
    for (std::size_t index = 0; index < labels.size(); ++index)
        if (sources.exists(fmt::format("audio/{}_{}_{}.abc", story, number, first + int(index))))
            labels[index]["tag"] = kSpokenTag;
}

// A node that includes the shared page part and hands it the name of the leaf's picture; the
// expander resolves it in `planPage`. It has no position yet, which is left to the caller.
Json leaf(std::string_view picture, Json children) {
    return {{"include", "parts/diary-page"}, {"with", {{"picture", picture}}}, {"children", std::move(children)}};
}

// `x` and `y` are the picture's centre. The path is put together exactly as in `planPage`, which
// has the picture made under it, so the two must change together.
Json pictureSprite(const Page& page, float x, float y) {
    return {{"type", "Sprite"},
            {"name", page.key == kEpilogue ? "GKA066_epic1_2" : "picture"},
            {"picture", fmt::format("{}{}.png", kPictures, page.key)},
            {"pos", {x, y}}};
}

/// The title beneath a picture that has its leaf to itself.
Json captionLabel(const std::string& caption, float x) {
    // The picture spans 290 about y 345, so its lower edge is at 200, and the caption comes 40
    // below that, at 160.
    return {{"style", "heading"},
            {"name", "caption"},
            {"text", fmt::format("—— {} ——", caption)},
            {"fontSize", 26},
            {"pos", {x, kPictureLowY - kPictureHeight / 2 - 40}}};
}

/// The left and right layouts of a page, or the one of the epilogue.
std::vector<Json> pageLayouts(const Sources& sources, const Typeface& typeface, const Page& page,
                              const std::string& caption) {
    const bool frontier = isFrontier(page.key);
    const std::string leftLeaf = frontier ? "map_inl5" : "map_inl";
    const std::string rightLeaf = frontier ? "map_inr5" : "map_inr";

    // Makes a layout of one leaf, 480 by 590, with the leaf centred in it.
    const auto half = [](Json leafNode) {
        leafNode["pos"] = {240, 295};
        return Json{{"size", {480, 590}}, {"children", Json::array({std::move(leafNode)})}};
    };
    // Whatever form the page takes below, the left leaf holds texts 1 to 4 over its full height,
    // so they are placed before the cases part.
    Json leftTexts = placeTexts(typeface, page, 1, 50, kLeafTop, kLeafBottom);
    tagSpoken(sources, page, 1, leftTexts);
    const float pictureTop = kLeafTop;
    // 395, the centre of a picture whose upper edge touches the top of the leaf at 540. It is
    // meant for a right leaf that also has texts.
    const float pictureY = pictureTop - kPictureHeight / 2;

    if (page.key == kEpilogue) {
        // One double page over the whole book, so that the hole opened through it shows only what lies beneath.
        Json book = leaf(leftLeaf, Json::array());
        book["name"] = "left";
        book["pos"] = {240, 295};
        Json right = leaf(rightLeaf, Json::array());
        right["name"] = "right";
        // The right half starts at x 480 of the book and its centre lies 240 further on.
        right["pos"] = {720, 295};
        Json children = Json::array({book, right});
        // The left half starts at the book's own x 0, so the texts keep the places they have on a
        // leaf. What stands on the right half needs 480 added, as the picture and its caption do.
        for (Json& text : leftTexts)
            children.push_back(std::move(text));
        // The right leaf is the picture's alone, as on a level's page of few texts.
        children.push_back(pictureSprite(page, 480 + 249, kPictureLowY));
        if (!caption.empty())
            children.push_back(captionLabel(caption, 480 + 249));
        // A single layout for the whole screen. The book of 960 by 590 sits in the middle of 1668
        // by 750, which leaves 354 at either side and 80 above and below.
        return {{{"size", {1668, 750}},
                 {"children",
                  {{{"type", "Sprite"}, {"picture", "resources/UI/diaryLevels/map_b.png"}, {"pos", {834, 375}}},
                   {{"name", "map_bg"}, {"size", {960, 590}}, {"pos", {354, 80}}, {"children", children}}}}}};
    }

    // Four texts still leave the right leaf to the picture; with a fifth, the picture moves to the
    // top and the remaining texts go beneath it.
    if (page.texts.size() <= kTextsOnALeaf) {
        // A leaf of its own for the picture, with the level's title beneath it as a caption.
        Json rightChildren = Json::array({pictureSprite(page, 249, kPictureLowY)});
        if (!caption.empty())
            rightChildren.push_back(captionLabel(caption, 249));
        // Left before right, here and below, because `planPage` pairs the layouts with its outputs
        // by position.
        return {half(leaf(leftLeaf, std::move(leftTexts))), half(leaf(rightLeaf, std::move(rightChildren)))};
    }
    // There is no caption in this form, as the texts need the room under the picture.
    Json rightChildren = Json::array({pictureSprite(page, 249, pictureY)});
    // The picture ends at y 250, and 16 of gap leave the texts the room from 234 down to 50. That
    // is much less than the left leaf has, so a smaller size is likelier here.
    Json rightTexts =
        placeTexts(typeface, page, kTextsOnALeaf + 1, 68, pictureTop - kPictureHeight - kPictureGap, kLeafBottom);
    tagSpoken(sources, page, kTextsOnALeaf + 1, rightTexts);
    for (Json& text : rightTexts)
        rightChildren.push_back(std::move(text));
    return {half(leaf(leftLeaf, std::move(leftTexts))), half(leaf(rightLeaf, std::move(rightChildren)))};
}

/// The figures' names by the ids that they play.
std::map<std::string, std::string> readCastIds(const Sources& sources) {
    // Set first, and `emplace` never replaces an entry, so no figure file can take over the id
    // "hero". In the same way, where two files claim one id, the first in sorted order keeps it.
    std::map<std::string, std::string> names{{"hero", "hero-dongzuo"}};
    for (const std::string& source : sources.list("figures/cast", ".json")) {
        // `list` goes down into subfolders, but only files directly in "figures/cast" count. The
        // search therefore starts after that prefix and skips a path with a further slash.
        if (source.find('/', std::string_view("figures/cast/").size()) != std::string::npos)
            continue;
        const Json figure = sources.readJson(source);
        // A figure without "ids" is allowed and adds nothing.
        for (const Json& id : figure.value("ids", Json::array()))
            names.emplace(id.get<std::string>(), nameWithin(source, "figures/cast"));
    }
    return names;
}

/// A battlefield's scenery, as a picture within the illustration, and the libraries that it needs.
std::pair<std::string, std::string> scenery(const Sources& sources, int field) {
    // The file may lie at any depth below the art folder. Comparing with the slash in front
    // demands the whole file name, and the first match in sorted order is used.
    const std::string name = fmt::format("map{}_scenery.svg", field);
    for (const std::string& source : sources.list("art/resources/UI", ".svg")) {
        if (!source.ends_with("/" + name))
            continue;
        const std::string svg = sources.read(source);
        // The file's own root tag is dropped and its contents are wrapped in a new one, which
        // shows a window of the scenery at the picture's size.
        static const std::regex root(R"(<svg\b([^>]*)>)");
        std::smatch open;
        if (!std::regex_search(svg, open, root))
            throw engine::Error("{} has no picture", source);
        static const std::regex uses(R"re(data-use="([^"]*)")re");
        std::smatch use;
        // Kept in a variable because the match holds iterators into this string and must not
        // outlive it.
        const std::string attributes = open[1].str();
        // The libraries were named on the root tag that is being dropped, so they are handed back
        // for `illustration` to name on its own root. Without the attribute the list is empty.
        const std::string libraries = std::regex_search(attributes, use, uses) ? use[1].str() : "";
        const std::size_t begin = std::size_t(open.position(0) + open.length(0));
        // The last closing tag belongs to the root, even if the scenery has other svg elements
        // inside.
        const std::size_t end = svg.rfind("</svg>");
        // 450 * 362 / 290, about 562, gives the window the same proportions as the picture. It is
        // centred, so it begins near x 1219 of the 3000.
        const float width = kSceneryHeight * kPictureWidth / kPictureHeight;
        return {
            fmt::format(
                R"(<svg width="{}" height="{}" viewBox="{} {} {} {}" preserveAspectRatio="xMidYMid slice">{}</svg>)",
                kPictureWidth, kPictureHeight, (3000 - width) / 2, kSceneryTop, width, kSceneryHeight,
                svg.substr(begin, end - begin)),
            libraries};
    }
    throw engine::Error("there is no scenery for battlefield {}", field);
}

// The props, each drawn in a box of 100 by 100 about its middle, in the warm outline of the figures.
const std::map<std::string, std::string>& propDrawings() {
    // Built once, at the first call, which C++ keeps correct even when several threads arrive
    // together. Shapes without a stroke of their own take the colour and width that `propElement`
    // sets on the group around them. The names are what chapter tables may ask for, so renaming
    // one breaks the pages that use it.
    static const std::map<std::string, std::string>
        drawings{
            {"phone",
             R"d(<rect x="30" y="8" width="40" height="84" rx="8" fill="#23252b"/><rect x="35" y="16" width="30" height="64" rx="3" fill="#3a4048"/>)d"},
            {"phone-lit",
             R"d(<circle cx="50" cy="50" r="46" fill="#fff3b0" opacity=".35" stroke="none"/><rect x="30" y="8" width="40" height="84" rx="8" fill="#23252b"/><rect x="35" y="16" width="30" height="64" rx="3" fill="#bfe8ff"/><path d="M40 56h20v8H40z" fill="#5fcf6a" stroke-width="2"/>)d"},
            {"letter",
             R"d(<path d="M14 26h72v50H14z" fill="#f5ebd2"/><path d="M14 26l36 28 36-28" fill="none"/><circle cx="50" cy="54" r="7" fill="#c8372d"/>)d"},
            {"scroll",
             R"d(<path d="M22 14h56v72H22z" fill="#f5ebd2"/><rect x="16" y="8" width="68" height="10" rx="5" fill="#8a5a2b"/><rect x="16" y="82" width="68" height="10" rx="5" fill="#8a5a2b"/><path d="M34 32h32M34 46h32M34 60h24" stroke-width="4" opacity=".7"/>)d"},
            {"smoke",
             R"d(<path d="M50 96c-14-12 10-22-4-36s12-24-2-38c12 8 14 20 6 30s14 18 4 44z" fill="#9a968e" opacity=".7" stroke-width="3"/><circle cx="38" cy="24" r="12" fill="#b8b2a6" opacity=".6" stroke-width="3"/><circle cx="60" cy="12" r="9" fill="#c8c2b6" opacity=".5" stroke-width="3"/>)d"},
            {"fire",
             R"d(<path d="M50 6c6 18 30 30 26 56-3 20-16 32-26 32S26 82 24 62c-2-16 10-22 10-36 8 8 8 16 12 20 4-14 0-26 4-40z" fill="#f0762a"/><path d="M50 44c4 10 14 16 12 30-2 10-8 14-12 14s-12-6-12-16c0-8 8-12 12-28z" fill="#ffd34a" stroke-width="3"/><path d="M22 92l56-8M26 84l50 10" stroke="#6b4020" stroke-width="8"/>)d"},
            {"peach-branch",
             R"d(<path d="M4 70C30 60 52 44 96 20" fill="none" stroke="#5a3a22" stroke-width="7"/><path d="M40 52l10 16" fill="none" stroke-width="5"/><g fill="#f7a8c0" stroke-width="3"><circle cx="26" cy="58" r="9"/><circle cx="52" cy="38" r="10"/><circle cx="74" cy="30" r="8"/><circle cx="50" cy="70" r="8"/><circle cx="88" cy="14" r="7"/></g><g fill="#ffe7a0" stroke="none"><circle cx="26" cy="58" r="3"/><circle cx="52" cy="38" r="3"/><circle cx="74" cy="30" r="3"/></g>)d"},
            {"plum-branch",
             R"d(<path d="M10 96C20 70 40 60 46 34S70 12 90 6" fill="none" stroke="#3e2a1c" stroke-width="7"/><g fill="#d8283a" stroke-width="3"><circle cx="30" cy="70" r="8"/><circle cx="46" cy="40" r="9"/><circle cx="68" cy="18" r="8"/><circle cx="58" cy="48" r="6"/></g>)d"},
            {"rain",
             R"d(<g stroke="#6f8fae" stroke-width="3" opacity=".75"><path d="M10 0l-8 24M34 6l-8 24M60 0l-8 24M86 8l-8 24M20 36l-8 24M46 42l-8 24M74 36l-8 24M98 44l-8 24M8 72l-8 24M34 76l-8 24M60 70l-8 24M86 78l-8 24"/></g>)d"},
            {"snow",
             R"d(<g fill="#ffffff" stroke="#8fa3b8" stroke-width="2"><circle cx="10" cy="12" r="4"/><circle cx="40" cy="6" r="3"/><circle cx="70" cy="18" r="4"/><circle cx="92" cy="8" r="3"/><circle cx="24" cy="44" r="3"/><circle cx="56" cy="38" r="4"/><circle cx="84" cy="50" r="3"/><circle cx="12" cy="76" r="4"/><circle cx="44" cy="70" r="3"/><circle cx="72" cy="84" r="4"/><circle cx="94" cy="92" r="3"/></g>)d"},
            {"boat",
             R"d(<ellipse cx="50" cy="80" rx="49" ry="15" fill="#7fb3d5" stroke="#4f7fa3" stroke-width="3"/><path d="M4 58h92c-6 18-20 26-46 26S10 76 4 58z" fill="#8a5a2b"/><path d="M48 58V8" stroke-width="5"/><path d="M52 12c20 10 28 26 30 40H52z" fill="#e9dcc0"/><path d="M6 90c10-4 18 4 28 0M64 92c10-4 18 4 28 0M40 96c8-3 14 3 22 0" fill="none" stroke="#dff4ff" stroke-width="3"/>)d"},
            {"sparks",
             R"d(<g fill="#ffd34a" stroke="#c8372d" stroke-width="3"><path d="M50 10l6 30 30-6-26 16 14 28-24-22-24 22 14-28-26-16 30 6z"/></g><g fill="#fff2a0" stroke="#d9702e" stroke-width="2"><circle cx="14" cy="20" r="5"/><circle cx="86" cy="76" r="5"/><circle cx="82" cy="16" r="4"/></g>)d"},
            {"lightning", R"d(<path d="M58 0L26 52h22L34 100l42-60H52L70 0z" fill="#fff27a" stroke="#c8952d"/>)d"},
            {"banner",
             R"d(<path d="M20 100V4" stroke="#5a3a22" stroke-width="6"/><path d="M22 8h60l-10 18 10 18H22z" fill="#c8372d"/><circle cx="46" cy="26" r="8" fill="none" stroke="#f0c23c" stroke-width="4"/>)d"},
            {"bomb",
             R"d(<circle cx="46" cy="58" r="30" fill="#2c2a30"/><path d="M62 34l10-12" stroke-width="6"/><path d="M72 22c6-10 16-8 20-16" fill="none" stroke="#8a5a2b" stroke-width="4"/><circle cx="90" cy="8" r="6" fill="#ffd34a" stroke="#f0762a" stroke-width="3"/><circle cx="36" cy="48" r="7" fill="#6b6f7a" stroke="none"/>)d"},
            {"arrows",
             R"d(<g stroke-width="4"><path d="M4 30l80 10M10 56l80 4M2 80l80-6"/></g><g fill="#c8c2b6" stroke-width="3"><path d="M84 40l12-6-8 14zM90 60l10-6-2 12zM82 74l10-10 2 12z"/></g><g fill="#f5ebd2" stroke-width="2"><path d="M4 30l6-8 4 10zM10 56l4-8 6 8zM2 80l6-8 4 8z"/></g>)d"},
            {"moon",
             R"d(<circle cx="50" cy="50" r="44" fill="#fff6d8" opacity=".35" stroke="none"/><circle cx="50" cy="50" r="32" fill="#fff3c4" stroke="#c8a860" stroke-width="3"/>)d"},
            {"cable",
             R"d(<path d="M8 80c20-40 40 10 56-20S84 20 92 14" fill="none" stroke="#ffffff" stroke-width="12"/><path d="M8 80c20-40 40 10 56-20S84 20 92 14" fill="none" stroke="#d8d8d8" stroke-width="4"/><rect x="84" y="2" width="14" height="20" rx="3" fill="#f0f0f0" stroke-width="4"/>)d"},
            {"power-strip",
             R"d(<circle cx="50" cy="50" r="48" fill="#fff3b0" opacity=".3" stroke="none"/><rect x="4" y="36" width="92" height="28" rx="8" fill="#f5f1e6"/><g fill="#7fd1ff" stroke-width="2"><circle cx="14" cy="50" r="4"/><circle cx="23" cy="50" r="4"/><circle cx="32" cy="50" r="4"/><circle cx="41" cy="50" r="4"/><circle cx="50" cy="50" r="4"/><circle cx="59" cy="50" r="4"/><circle cx="68" cy="50" r="4"/><circle cx="77" cy="50" r="4"/><circle cx="86" cy="50" r="4"/></g>)d"},
            {"jar",
             R"d(<path d="M34 14h32v10c18 8 24 24 20 44-4 18-16 26-36 26S18 86 14 68c-4-20 2-36 20-44z" fill="#9a5a2e"/><rect x="30" y="6" width="40" height="12" rx="4" fill="#c8372d"/><path d="M36 50h28v16H36z" fill="#f5ebd2" stroke-width="3"/>)d"},
            {"bun",
             R"d(<path d="M10 70c0-30 18-46 40-46s40 16 40 46z" fill="#fbf3e2"/><path d="M34 34c8 6 24 6 32 0M50 24v12" fill="none" stroke-width="3"/><path d="M10 70h80" stroke-width="5"/>)d"},
            {"ball",
             R"d(<circle cx="50" cy="42" r="30" fill="#d8283a"/><path d="M22 32c18 10 38 10 56 0M22 52c18-10 38-10 56 0M50 12v60" fill="none" stroke="#f0c23c" stroke-width="4"/><path d="M50 72v24M42 96h16" stroke="#d8283a" stroke-width="5"/>)d"},
            {"bowl",
             R"d(<path d="M8 40h84c-2 26-18 40-42 40S10 66 8 40z" fill="#e8ecef"/><path d="M22 50c10 4 46 4 56 0" fill="none" stroke="#3f66a8" stroke-width="4"/><path d="M38 80h24v8H38z" fill="#e8ecef" stroke-width="4"/>)d"},
            {"mirror",
             R"d(<circle cx="50" cy="44" r="36" fill="#b0894a"/><circle cx="50" cy="44" r="27" fill="#e8f0ea" stroke="#8a6a30" stroke-width="4"/><path d="M40 40c4-8 16-8 20 0" fill="none" stroke="#8a6a30" stroke-width="3"/><path d="M42 80h16l4 16H38z" fill="#8a6a30"/>)d"},
            {"cart",
             R"d(<path d="M6 50h74v18H6z" fill="#a9713f"/><path d="M80 58l18-4" stroke-width="6"/><path d="M10 10h30v40H10zM40 20h36v30H40z" fill="#e9dcc0"/><path d="M20 6l16 44" stroke="#8fb257" stroke-width="5"/><circle cx="24" cy="76" r="16" fill="#8a5a2b"/><circle cx="64" cy="76" r="16" fill="#8a5a2b"/><circle cx="24" cy="76" r="4" fill="#5a3a22"/><circle cx="64" cy="76" r="4" fill="#5a3a22"/>)d"},
            {"stakes",
             R"d(<g fill="#a9713f"><path d="M6 96V30l8-14 8 14v66z"/><path d="M30 96V20l8-14 8 14v76z"/><path d="M54 96V34l8-14 8 14v62z"/><path d="M78 96V24l8-14 8 14v72z"/></g><path d="M2 60h96M2 76h96" stroke="#6b4020" stroke-width="6"/>)d"},
            {"sign",
             R"d(<path d="M50 96V54" stroke-width="7"/><path d="M10 14h80v44H10z" fill="#e9c98a"/><path d="M24 30h52M24 44h36" stroke="#c8372d" stroke-width="6"/>)d"},
            {"umbrella", R"d(<path d="M6 46C10 20 28 8 50 8s40 12 44 38c-10-6-18-6-22 0-6-6-16-6-22 0-6-6-16-6-22 0-4-6-12-6-22 0z" fill="#c8372d"/><path d="M50 8v80c0 8-12 8-12 0" fill="none" stroke-width="5"/>)d"},
            {"satchel",
             R"d(<path d="M14 36h72v52H14z" fill="#7d8f6a"/><path d="M14 36c0-14 72-14 72 0v22H14z" fill="#92a47c"/><path d="M30 20c0-16 40-16 40 0" fill="none" stroke-width="6"/><path d="M20 50h60" stroke="#b08a3a" stroke-width="4" stroke-dasharray="4 3"/><rect x="44" y="56" width="12" height="10" fill="#b08a3a" stroke-width="3"/>)d"},
            {"notes",
             R"d(<g fill="#2c2a30" stroke="#5a3a22" stroke-width="3"><ellipse cx="20" cy="76" rx="10" ry="7"/><ellipse cx="62" cy="50" rx="10" ry="7"/><ellipse cx="84" cy="26" rx="9" ry="6"/></g><path d="M29 76V30l12 8M71 50V8l10 8M92 26V4" fill="none" stroke-width="4"/>)d"},
            {"bubbles",
             R"d(<g fill="#dff4ff" fill-opacity=".5" stroke="#6f8fae" stroke-width="3"><circle cx="30" cy="70" r="14"/><circle cx="62" cy="44" r="18"/><circle cx="38" cy="22" r="9"/><circle cx="80" cy="14" r="7"/></g>)d"},
            {"door",
             R"d(<circle cx="50" cy="50" r="48" fill="#ffe9a8" opacity=".45" stroke="none"/><circle cx="50" cy="50" r="38" fill="#f7d98a" stroke="#c8952d"/><path d="M26 56h48v14H26zM36 56v22M64 56v22" fill="#a9713f" stroke-width="4"/><rect x="56" y="28" width="16" height="20" fill="#bfe8ff" stroke-width="3"/>)d"},
            {"fan",
             R"d(<path d="M50 94L16 28C28 10 72 10 84 28z" fill="#f5f1e6"/><path d="M50 94L34 20M50 94V14M50 94l16-74" fill="none" stroke-width="3"/><path d="M46 80h8v16h-8z" fill="#8a5a2b" stroke-width="3"/>)d"},
            {"cup",
             R"d(<path d="M24 24h52l-6 34c-2 10-10 14-20 14s-18-4-20-14z" fill="#b0894a"/><path d="M50 72v16M32 92h36" stroke-width="6"/><path d="M30 30h40" stroke="#f0c23c" stroke-width="4"/>)d"},
            {"gourd",
             R"d(<circle cx="50" cy="30" r="16" fill="#d9a441"/><circle cx="50" cy="66" r="26" fill="#d9a441"/><path d="M44 14h12v-8H44z" fill="#8a5a2b" stroke-width="3"/><path d="M36 46h28" stroke="#c8372d" stroke-width="5"/>)d"},
            {"pouch",
             R"d(<path d="M28 36c-16 20-14 56 22 56s38-36 22-56z" fill="#c8372d"/><path d="M30 36c6-8 34-8 40 0" fill="none" stroke="#f0c23c" stroke-width="5"/><path d="M42 26l8 10 8-10" fill="none" stroke-width="4"/>)d"},
            {"beacon",
             R"d(<path d="M20 96l6-54h48l6 54z" fill="#b89a72"/><path d="M24 60h52M22 78h56M40 42v18M60 42v18M32 60v18M50 60v18M68 60v18" fill="none" stroke-width="2.5" opacity=".55"/><path d="M18 42V30h10v6h8v-6h10v6h8v-6h10v6h8v-6h10v12z" fill="#9a7e5a"/><path d="M42 96V84a8 8 0 0 1 16 0v12z" fill="#5a3a22" stroke-width="3"/><path d="M50 2c4 10 16 14 14 26H36c-2-8 6-12 6-20 4 4 4 8 6 10 2-6 0-10 2-16z" fill="#f0762a" stroke-width="3"/><path d="M50 14c2 6 8 8 7 14H44c0-6 5-8 6-14z" fill="#ffd34a" stroke="none"/>)d"},
            {"hive",
             R"d(<path d="M50 8c20 0 32 20 32 44s-12 40-32 40-32-16-32-40S30 8 50 8z" fill="#e0a93a"/><path d="M22 36h56M20 56h60M26 76h48" fill="none" stroke-width="4"/><ellipse cx="50" cy="70" rx="7" ry="9" fill="#3e2a1c" stroke-width="3"/>)d"},
            {"straw-man",
             R"d(<path d="M50 30v66M18 44h64" stroke="#8a5a2b" stroke-width="6"/><circle cx="50" cy="22" r="14" fill="#e6c66a"/><path d="M30 44h40l-6 34H36z" fill="#e6c66a"/><path d="M42 20h4M54 20h4" stroke-width="4"/>)d"},
            {"sheaf",
             R"d(<path d="M30 96l10-46-22-40h64L60 50l10 46z" fill="#e6c04a"/><path d="M36 10l10 40M50 8v42M64 10L54 50M44 56l-6 38M56 56l6 38" fill="none" stroke="#b08a2a" stroke-width="3"/><path d="M34 50h32" stroke="#8a5a2b" stroke-width="7"/>)d"},
            {"seal",
             R"d(<rect x="10" y="54" width="80" height="20" rx="8" fill="#c8372d"/><rect x="30" y="26" width="40" height="32" rx="4" fill="#f7f7f2"/><path d="M42 36v10M58 36v10" stroke-width="4"/>)d"},
            {"poster",
             R"d(<path d="M16 6h68v88H16z" fill="#efdcaa"/><circle cx="50" cy="40" r="18" fill="#ffe3cc"/><path d="M44 38h3M54 38h3M48 44l6 4" fill="none" stroke-width="3"/><path d="M28 72h44M34 84h32" stroke="#c8372d" stroke-width="5"/>)d"},
            {"bed",
             R"d(<path d="M4 56h92v22H4z" fill="#a9713f"/><path d="M4 40c0-10 30-10 30 0v16H4z" fill="#f5ebd2"/><path d="M30 44h66v14H30z" fill="#7f93c8"/><path d="M8 78v18M92 78v18" stroke-width="7"/>)d"},
            {"fence",
             R"d(<g fill="#c89a5a"><path d="M8 96V20l6-8 6 8v76zM34 96V20l6-8 6 8v76zM60 96V20l6-8 6 8v76zM86 96V20l6-8 6 8v76z"/></g><path d="M2 40h96M2 72h96" stroke="#8a5a2b" stroke-width="7"/>)d"},
            {"pillar",
             R"d(<path d="M30 4h40v92H30z" fill="#c8372d"/><path d="M22 4h56v10H22zM22 86h56v10H22z" fill="#8a5a2b"/><path d="M40 20v60" stroke="#f0a090" stroke-width="4" opacity=".6"/>)d"},
            {"quilt",
             R"d(<path d="M6 30c20-12 68-12 88 0v44c-20 12-68 12-88 0z" fill="#e07a5f"/><path d="M20 34v44M50 28v52M80 34v44" stroke="#f0c23c" stroke-width="4" fill="none"/>)d"},
            {"stone",
             R"d(<path d="M26 96l-6-70 18-20 30 6 12 24-6 60z" fill="#9a968e"/><path d="M40 40l12 10-4 16" fill="none" stroke-width="3"/>)d"},
            {"cattle",
             R"d(<path d="M14 40h62c10 0 18 8 18 18v6H14z" fill="#8a5a2b"/><path d="M20 64v26M34 64v26M64 64v26M78 64v26" stroke-width="7"/><path d="M14 40c-8 0-12 10-6 18" fill="none" stroke-width="5"/><circle cx="86" cy="44" r="10" fill="#8a5a2b"/><path d="M80 34l-4-10M92 34l4-10" stroke-width="4"/>)d"},
        };
    return drawings;
}

// SVG applies the transforms from right to left: the middle of the 100 by 100 box moves to the
// origin, is scaled and perhaps mirrored, then turned, and last moved to its place. In any other
// order a prop would swing or grow about its corner.
std::string propElement(const Prop& prop) {
    // Both sides go by the picture's height, so the box stays square. A size of 0.2 gives 58 units
    // and a scale of 0.58, which also thins the outline from 5 to 2.9.
    const float side = prop.size * kPictureHeight;
    // A flipped prop has a negative scale in x alone. The mirroring comes before the turn, so
    // `turn` goes clockwise either way.
    return fmt::format(
        R"svg(<g transform="translate({:.1f} {:.1f}) rotate({:.1f}) scale({:.3f} {:.3f}) translate(-50 -50)" stroke="#5a3a22" stroke-width="5" stroke-linejoin="round" stroke-linecap="round">{}</g>)svg",
        prop.x * kPictureWidth, prop.y * kPictureHeight, prop.turn, (prop.flip ? -side : side) / 100, side / 100,
        propDrawings().at(prop.name));
}

/// Refuses a pose or face that the figure has no animation for, naming the poses that it has.
void checkPose(const Sources& sources, const std::string& page, const std::string& figure, const Placing& placing) {
    const Description description = Description::read(sources, fmt::format("figures/cast/{}.json", figure));
    // A figure that lists no animations has an empty object here, so any pose is refused.
    const Json animations = description.json->value("animations", Json::object());
    const auto known = [&](const std::string& name) { return animations.contains(name); };
    // Faces are kept among the animations under names that begin with "face.". Such a name exists
    // but moves only part of what a pose does, so it is neither accepted as a pose nor listed in
    // the message.
    if (placing.pose.starts_with("face.") || !known(placing.pose)) {
        std::string poses;
        for (const auto& [name, animation] : animations.items())
            if (!name.starts_with("face."))
                poses += (poses.empty() ? "" : ", ") + name;
        throw engine::Error("{}: {} has no pose \"{}\"; it has {}", page, placing.who, placing.pose, poses);
    }
    // An empty face asks for none. Otherwise the prefix is added here, so a page writes "smile"
    // for the animation "face.smile".
    if (!placing.face.empty() && !known("face." + placing.face))
        throw engine::Error("{}: {} has no face \"{}\"", page, placing.who, placing.face);
}

// Composes the SVG of one page, in units of 362 by 290 with y pointing down. It throws if the
// scenery is missing, if no figure plays a staged id, or if a figure lacks the pose or face. It
// draws nothing itself; the text goes to the studio.
std::string illustration(const Sources& sources, const std::map<std::string, std::string>& castNames,
                         const Page& page) {
    const auto [backdrop, libraries] = scenery(sources, page.field);
    // Picture units per unit of scenery, 290 / 450 or about 0.644. Figures are scaled by it as
    // well, so they keep their size in relation to the battlefield.
    const float unit = kPictureHeight / kSceneryHeight;
    // 310 units below the window's top become about 199.8 in the picture.
    const float ground = (kGroundY - kSceneryTop) * unit;
    const auto nameOf = [&](const std::string& id) {
        const auto name = castNames.find(id);
        if (name == castNames.end())
            throw engine::Error("{} casts \"{}\", whom no figure plays", page.key, id);
        return name->second;
    };

    // A copy, because it may be filled and is then sorted. If the page stages anyone, just those
    // placings are drawn, and a member of the cast without one stays out of the picture.
    std::vector<Placing> stage = page.stage;
    if (stage.empty()) {
        // Unstaged, the cast stands in a line: the first faces the others across the picture, the rest stand in a row,
        // the later ones further back. A crowd stands smaller, as if further off, so that everyone fits.
        const std::size_t count = page.cast.size();
        // Four figures stand at 0.75 of their size. Five would come to 0.6, which the lower limit
        // raises to 0.62, and larger crowds stay there.
        const float crowd = count <= 3 ? 1 : std::max(0.62f, 3.0f / float(count));
        // Half the length of the line, as a part of the width. Two figures stand at 0.24 and 0.76;
        // five stand at 0.14, 0.32, 0.5, 0.68 and 0.86.
        const float spread = count <= 3 ? 0.26f : 0.36f;
        // A single figure stands in the middle, which also avoids dividing by a count less one
        // that is zero. From the third on, each is 6 units higher than the one before. The times
        // differ by 0.13, so that figures in the same pose are not caught in the same instant.
        // With an empty cast the picture has scenery and props alone.
        for (std::size_t index = 0; index < count; ++index)
            stage.push_back({.who = page.cast[index],
                             .x = count == 1 ? 0.5f : 0.5f - spread + 2 * spread * float(index) / float(count - 1),
                             .up = index > 1 ? 6.0f * float(index - 1) / kPictureHeight : 0,
                             .size = crowd,
                             .left = index != 0,
                             .time = 0.13f * float(index)});
    }
    // The further off stand behind.
    std::stable_sort(stage.begin(), stage.end(), [](const Placing& a, const Placing& b) { return a.back > b.back; });

    std::string figures;
    // SVG paints in the order of the text, so a later figure covers an earlier one. The stable
    // sort leaves figures that are equally far off in the order in which they were listed.
    for (const Placing& placing : stage) {
        const std::string name = nameOf(placing.who);
        checkPose(sources, page.key, name, placing);
        // A figure at the very back, with `back` 1, is drawn at 0.6 of its size.
        const float scale = placing.size * (1 - 0.4f * placing.back);
        const float width = kStageWidth * unit * scale;
        const float height = kStageHeight * unit * scale;
        // Distance lifts the feet by up to 45 units, as ground further off lies higher in the
        // picture. `up` lifts them by parts of the full height, whatever the figure's size.
        const float feet = ground - placing.back * 45 - placing.up * kPictureHeight;
        // The image is placed so that the feet of the stage view meet `feet` and its middle meets
        // `x`. With the defaults it is about 257.8 by 232 and begins at x 52.1 and y -19.3; what
        // rises above the picture is clipped. The ampersands are written as entities because the
        // address stands in an XML attribute.
        figures += fmt::format(
            R"(<image href="figure:{}?anim={}&amp;time={:.2f}{}&amp;view=stage{}" x="{:.1f}" y="{:.1f}" width="{:.1f}" height="{:.1f}"/>)",
            name, placing.pose, placing.time, placing.face.empty() ? "" : "&amp;face=" + placing.face,
            placing.left ? "&amp;flip" : "", kPictureWidth * placing.x - width / 2, feet - kStageFeetY * unit * scale,
            width, height);
    }
    std::string behind;
    std::string before;
    // Within each of the two layers, props are painted in the order of the table.
    for (const Prop& prop : page.props)
        (prop.front ? before : behind) += propElement(prop);
    // The placeholders are numbered because they are not used in the order of the arguments: props
    // behind are {6} and come before the figures, {5}. The pale sheet lies between the scenery and
    // everything else, so it mutes the scenery alone. The uneven edge is written twice, as the
    // clip path and as the outline drawn over it, and the two must stay the same.
    return fmt::format(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" data-density="1.5" data-use="{2}">
  <!-- {3} -->
  <clipPath id="diary-picture-edge"><path d="M6 10Q90 2 181 7T356 6Q362 80 357 145T355 283Q270 290 181 284T8 286Q2 200 6 145T6 10Z"/></clipPath>
  <g clip-path="url(#diary-picture-edge)">{4}<rect width="{0}" height="{1}" fill="#f5ebd2" opacity=".12"/>{6}{5}{7}</g>
  <path d="M6 10Q90 2 181 7T356 6Q362 80 357 145T355 283Q270 290 181 284T8 286Q2 200 6 145T6 10Z" fill="none" stroke="#5a3a22" stroke-width="3" stroke-linejoin="round" opacity=".85"/>
</svg>)svg",
        kPictureWidth, kPictureHeight, libraries, page.moment.empty() ? page.key : page.moment, backdrop, figures,
        behind, before);
}

/// The levels' titles, by number from 1; those of the endings are empty.
std::vector<std::string> readTitles(const Sources& sources) {
    // The empty title at index 0 lets a level's number serve as the index.
    std::vector<std::string> titles{""};
    // A missing table is no fault: the list then has just the empty title, and pages come out
    // without captions.
    if (!sources.exists(kLevelTitles))
        return titles;
    // A title's number is its row's position in the table, so the rows must be in the order of the
    // levels.
    for (const Json& level : sources.readJson(kLevelTitles))
        titles.push_back(level.at("title"));
    return titles;
}

// Gives an empty string where there should be no caption, which `pageLayouts` takes as a sign to
// leave the label out.
std::string captionOf(const std::vector<std::string>& titles, const std::string& key) {
    const auto [story, number] = storyAndPage(key);
    // "GKA002_2" gives level 2, and the epilogue's "GKA066_e" gives 66.
    const std::size_t level = std::size_t(std::stoi(story.substr(3, 3)));
    // The ending's double pages are full of text; its epilogue bears the title of the level that it closes.
    if (story.ends_with("_e") && key != kEpilogue)
        return "";
    // A level past the end of the table has no title yet its page is still made.
    return level >= titles.size() ? "" : titles[level];
}

// Lists the two jobs of one page. Their prepare functions run after planning is over, so they hold
// copies of the page and caption and share ownership of the helpers. `plan` and `studio` are held
// by reference and must live until the jobs are done.
void planPage(Plan& plan, const Studio& studio, const std::shared_ptr<const Typeface>& typeface,
              const std::shared_ptr<const LayoutExpander>& expander,
              const std::shared_ptr<const LayoutChecker>& checker,
              const std::shared_ptr<const std::map<std::string, std::string>>& castNames, const std::string& source,
              const Page& page, const std::string& caption) {
    // The number and order of the names must match what `pageLayouts` returns: one layout for the
    // epilogue, otherwise left and then right.
    std::vector<std::string> outputs;
    if (page.key == kEpilogue)
        outputs.push_back(fmt::format("{}{}.csb", kOutputs, page.key));
    else
        outputs = {fmt::format("{}{}_l.csb", kOutputs, page.key), fmt::format("{}{}_r.csb", kOutputs, page.key)};
    // The slow part happens here in every bake, and the key is made from the finished bytes. A
    // change in texts, parts or this code thus shows in the key by itself, and `make` merely hands
    // the contents over.
    plan.addFiles(source, outputs, [&plan, typeface, expander, checker, page, caption] {
        std::string bytes;
        Contents contents;
        for (const Json& layout : pageLayouts(plan.sources(), *typeface, page, caption)) {
            // The check runs on the flattened layout because that is what gets encoded.
            const Json flat = expander->flatten(layout);
            checker->check(flat);
            contents.push_back(engine::encodeDocument(flat));
            bytes += contents.back();
        }
        return Recipe<Contents>{Key::of(bytes), [contents] { return contents; }};
    });
    plan.addPicture(source, fmt::format("{}{}.png", kPictures, page.key), [&plan, &studio, castNames, page] {
        Recipe<Image> recipe = studio.recipe(illustration(plan.sources(), *castNames, page));
        // Unlike the layouts, the picture is not its own key. Adding the digest gives it another
        // key when the digest changes, so that a remembered picture is not taken for a new one.
        recipe.key.add(kCodeDigest);
        return recipe;
    });
}

} // namespace

// Plans the pages of all chapters, or nothing if there are none. Trouble with what the chapters
// share, the cast or the titles, is noted and ends the step; trouble within a chapter costs that
// chapter alone.
void planDiary(Plan& plan, const Studio& studio, std::shared_ptr<const Typeface> labelTypeface) {
    const std::vector<std::string> chapters = plan.sources().list(std::string(kFolder), ".json");
    if (chapters.empty())
        return;
    // One expander and one checker serve the jobs of all pages. Those run on several threads,
    // hence the shared pointers to const objects.
    const auto expander = std::make_shared<const LayoutExpander>(plan.sources(), plan.problems());
    const auto checker = std::make_shared<const LayoutChecker>(plan, labelTypeface);
    // Declared outside so that it outlives the attempt that fills it. It is still null if that
    // fails, which is why the step returns.
    std::shared_ptr<const std::map<std::string, std::string>> castNames;
    if (!plan.problems().attempt("figures/cast", [&] {
            castNames = std::make_shared<const std::map<std::string, std::string>>(readCastIds(plan.sources()));
        }))
        return;
    // A table that is absent passes with no titles, while one that cannot be read stops the step
    // before any page is planned.
    std::vector<std::string> titles;
    if (!plan.problems().attempt(kLevelTitles, [&] { titles = readTitles(plan.sources()); }))
        return;
    // Each chapter has its own attempt, so one bake reports the faults of several chapters.
    for (const std::string& source : chapters)
        plan.problems().attempt(source, [&] {
            // `readPages` finishes before the first page is planned, so a chapter with a bad row
            // adds no jobs at all.
            for (const Page& page : readPages(plan.sources().readJson(source)))
                planPage(plan, studio, labelTypeface, expander, checker, castNames, source, page,
                         captionOf(titles, page.key));
        });
}

} // namespace bake
