#include "bake/diary/Diary.h"

#include "CodeDigest.h"
#include "bake/layouts/LayoutChecker.h"
#include "bake/layouts/LayoutExpander.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <numeric>
#include <regex>

namespace bake {
namespace {

using engine::Json;

constexpr std::string_view kFolder = "tables/diary";
constexpr const char* kLevelTitles = "tables/app/levels.json";
constexpr std::string_view kOutputs = "resources/csb/diary/diarycont/";
constexpr std::string_view kPictures = "resources/UI/diaryLevels/story/";
/// The last page of chapter two's ending, which is one layout over the whole book.
constexpr std::string_view kEpilogue = "GKA066_3_e";
constexpr int kTextsOnALeaf = 4;
constexpr int kSpokenTag = 3389;
constexpr int kLastField = 12;

// Where things go on a leaf, in its own units: text within x 50 to 412 of a left leaf and 68 to 430 of a right one,
// y 50 to 540.
constexpr float kLeafTop = 540;
constexpr float kLeafBottom = 50;
constexpr float kTextWidth = 362;
constexpr float kParagraphGap = 14;
constexpr float kLineSpacing = 1.45f;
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
constexpr float kStageFeetY = 340;

/// Where one of the cast stands in a staged picture, which way it faces and what it is doing.
struct Place {
    /// Across the picture, from 0 at its left edge to 1 at its right.
    float at = 0.5f;
    bool facesLeft = false;
    /// 0 at the front; 1 a step further off, smaller and higher up.
    float depth = 0;
    std::string animation = "wait";
    double time = 0;
    std::string face;
};

struct Page {
    std::string key;
    std::vector<std::string> texts;
    int field = 1;
    std::vector<std::string> cast;
    std::string moment;
    /// One for each of the cast, or none for the plain line-up.
    std::vector<Place> stage;
};

Place readPlace(const std::string& key, const Json& row) {
    const std::string facing = row.value("facing", "right");
    const Place place{.at = row.at("at"),
                      .facesLeft = facing == "left",
                      .depth = row.value("depth", 0.0f),
                      .animation = row.value("anim", "wait"),
                      .time = row.value("time", 0.0),
                      .face = row.value("face", "")};
    if (facing != "left" && facing != "right")
        throw engine::Error("{} has a figure facing \"{}\"; it faces left or right", key, facing);
    if (place.at < 0 || place.at > 1 || place.depth < 0 || place.depth > 1)
        throw engine::Error("{} stands a figure outside its picture", key);
    return place;
}

/// The level or ending that a page belongs to, and the number of its page there: "GKA002_2" is page 2 of "GKA002",
/// "GKA066_1_e" page 1 of "GKA066_e".
std::pair<std::string, int> storyAndPage(const std::string& key) {
    static const std::regex pattern(R"((GKA\d{3})_(\d)(_e)?)");
    std::smatch match;
    if (!std::regex_match(key, match, pattern))
        throw engine::Error("\"{}\" is no story page's key", key);
    return {match[1].str() + match[3].str(), std::stoi(match[2].str())};
}

bool isFrontier(const std::string& key) {
    const int level = std::stoi(key.substr(3, 3));
    return level > 66 && level < 79;
}

std::vector<Page> readPages(const Json& table) {
    std::vector<Page> pages;
    for (const Json& row : table.at("pages")) {
        Page page{.key = row.at("key")};
        storyAndPage(page.key);
        for (const Json& text : row.at("texts"))
            page.texts.push_back(text);
        if (page.texts.size() > 2 * kTextsOnALeaf)
            throw engine::Error("{} has more than {} texts", page.key, 2 * kTextsOnALeaf);
        const Json& picture = row.at("picture");
        page.field = picture.at("field");
        if (page.field < 1 || page.field > kLastField)
            throw engine::Error("{} stands on no battlefield: {}", page.key, page.field);
        for (const Json& member : picture.at("cast"))
            page.cast.push_back(member);
        page.moment = picture.value("moment", "");
        for (const Json& place : picture.value("stage", Json::array()))
            page.stage.push_back(readPlace(page.key, place));
        if (!page.stage.empty() && page.stage.size() != page.cast.size())
            throw engine::Error("{} stages {} figures for a cast of {}", page.key, page.stage.size(), page.cast.size());
        pages.push_back(std::move(page));
    }
    return pages;
}

/// The closing marks that never start a line: the game moves the character before one down with it.
constexpr std::u32string_view kClosing = U"，。、；：？！…）》」』”’,.;:?!)";

/// The lines that a paragraph takes, broken as the game breaks it: at the width, between any two characters, but never
/// before a closing mark.
int countLines(const Typeface& typeface, std::u32string_view text, float fontSize) {
    int lines = 1;
    float used = 0;
    float previous = 0;
    for (const char32_t character : text) {
        const float advance = typeface.advance(character) * fontSize;
        if (used + advance > kTextWidth) {
            ++lines;
            used = kClosing.find(character) != kClosing.npos ? previous : 0;
        }
        used += advance;
        previous = advance;
    }
    return lines;
}

std::u32string decode(const std::string& text) {
    std::u32string characters;
    for (std::size_t at = 0; at < text.size();) {
        const unsigned char first = static_cast<unsigned char>(text[at]);
        const std::size_t length = first < 0xC0 ? 1 : first < 0xE0 ? 2 : first < 0xF0 ? 3 : 4;
        char32_t character = length == 1 ? first : first & (0xFF >> (length + 1));
        for (std::size_t more = 1; more < length && at + more < text.size(); ++more)
            character = (character << 6) | (static_cast<unsigned char>(text[at + more]) & 0x3F);
        characters.push_back(character);
        at += length;
    }
    return characters;
}

float paragraphHeight(int lines, float fontSize) {
    return fontSize * (1.25f + kLineSpacing * float(lines - 1));
}

/// The labels "Text_<first>" onwards, from the top of `room` down, in the largest size at which all of them fit.
Json placeTexts(const Typeface& typeface, const Page& page, int first, float left, float top, float bottom) {
    const std::size_t begin = std::size_t(first - 1);
    const std::size_t end = std::min(page.texts.size(), begin + kTextsOnALeaf);
    for (const float fontSize : kFontSizes) {
        Json labels = Json::array();
        float y = top;
        for (std::size_t index = begin; index < end; ++index) {
            const int lines = countLines(typeface, decode(page.texts[index]), fontSize);
            Json label = {{"style", "paragraph"},      {"name", fmt::format("Text_{}", index - begin + 1)},
                          {"text", page.texts[index]}, {"fontSize", fontSize},
                          {"wrap", kTextWidth},        {"pos", {left, y}}};
            labels.push_back(std::move(label));
            y -= paragraphHeight(lines, fontSize) + kParagraphGap;
        }
        if (y + kParagraphGap >= bottom)
            return labels;
    }
    throw engine::Error("the texts of {} from {} on are too long for one leaf", page.key, first);
}

/// Tags the texts that have a spoken line, a score "audio/<story>_<page>_<text>.abc".
void tagSpoken(const Sources& sources, const Page& page, int first, Json& labels) {
    const auto [story, number] = storyAndPage(page.key);
    for (std::size_t index = 0; index < labels.size(); ++index)
        if (sources.exists(fmt::format("audio/{}_{}_{}.abc", story, number, first + int(index))))
            labels[index]["tag"] = kSpokenTag;
}

Json leaf(std::string_view picture, Json children) {
    return {{"include", "parts/diary-page"}, {"with", {{"picture", picture}}}, {"children", std::move(children)}};
}

Json pictureSprite(const Page& page, float x, float y) {
    return {{"type", "Sprite"},
            {"name", page.key == kEpilogue ? "GKA066_epic1_2" : "picture"},
            {"picture", fmt::format("{}{}.png", kPictures, page.key)},
            {"pos", {x, y}}};
}

/// The left and right layouts of a page, or the one of the epilogue.
std::vector<Json> pageLayouts(const Sources& sources, const Typeface& typeface, const Page& page,
                              const std::string& caption) {
    const bool frontier = isFrontier(page.key);
    const std::string leftLeaf = frontier ? "map_inl5" : "map_inl";
    const std::string rightLeaf = frontier ? "map_inr5" : "map_inr";

    const auto half = [](Json leafNode) {
        leafNode["pos"] = {240, 295};
        return Json{{"size", {480, 590}}, {"children", Json::array({std::move(leafNode)})}};
    };
    Json leftTexts = placeTexts(typeface, page, 1, 50, kLeafTop, kLeafBottom);
    tagSpoken(sources, page, 1, leftTexts);
    const float pictureTop = kLeafTop;
    const float pictureY = pictureTop - kPictureHeight / 2;

    if (page.key == kEpilogue) {
        // One double page over the whole book, so that the hole opened through it shows only what lies beneath.
        Json book = leaf(leftLeaf, Json::array());
        book["name"] = "left";
        book["pos"] = {240, 295};
        Json right = leaf(rightLeaf, Json::array());
        right["name"] = "right";
        right["pos"] = {720, 295};
        Json children = Json::array({book, right});
        for (Json& text : leftTexts)
            children.push_back(std::move(text));
        children.push_back(pictureSprite(page, 480 + 249, pictureY));
        return {{{"size", {1668, 750}},
                 {"children",
                  {{{"type", "Sprite"}, {"picture", "resources/UI/diaryLevels/map_b.png"}, {"pos", {834, 375}}},
                   {{"name", "map_bg"}, {"size", {960, 590}}, {"pos", {354, 80}}, {"children", children}}}}}};
    }

    if (page.texts.size() <= kTextsOnALeaf) {
        // A leaf of its own for the picture, with the level's title beneath it as a caption.
        Json rightChildren = Json::array({pictureSprite(page, 249, kPictureLowY)});
        if (!caption.empty())
            rightChildren.push_back({{"style", "heading"},
                                     {"name", "caption"},
                                     {"text", fmt::format("—— {} ——", caption)},
                                     {"fontSize", 26},
                                     {"pos", {249, kPictureLowY - kPictureHeight / 2 - 40}}});
        return {half(leaf(leftLeaf, std::move(leftTexts))), half(leaf(rightLeaf, std::move(rightChildren)))};
    }
    Json rightChildren = Json::array({pictureSprite(page, 249, pictureY)});
    Json rightTexts =
        placeTexts(typeface, page, kTextsOnALeaf + 1, 68, pictureTop - kPictureHeight - kPictureGap, kLeafBottom);
    tagSpoken(sources, page, kTextsOnALeaf + 1, rightTexts);
    for (Json& text : rightTexts)
        rightChildren.push_back(std::move(text));
    return {half(leaf(leftLeaf, std::move(leftTexts))), half(leaf(rightLeaf, std::move(rightChildren)))};
}

/// The figures' names by the ids that they play.
std::map<std::string, std::string> readCastIds(const Sources& sources) {
    std::map<std::string, std::string> names{{"hero", "hero-dongzuo"}};
    for (const std::string& source : sources.list("figures/cast", ".json")) {
        if (source.find('/', std::string_view("figures/cast/").size()) != std::string::npos)
            continue;
        const Json figure = sources.readJson(source);
        for (const Json& id : figure.value("ids", Json::array()))
            names.emplace(id.get<std::string>(), nameWithin(source, "figures/cast"));
    }
    return names;
}

/// A battlefield's scenery, as a picture within the illustration, and the libraries that it needs.
std::pair<std::string, std::string> scenery(const Sources& sources, int field) {
    const std::string name = fmt::format("map{}_scenery.svg", field);
    for (const std::string& source : sources.list("art/resources/UI", ".svg")) {
        if (!source.ends_with("/" + name))
            continue;
        const std::string svg = sources.read(source);
        static const std::regex root(R"(<svg\b([^>]*)>)");
        std::smatch open;
        if (!std::regex_search(svg, open, root))
            throw engine::Error("{} has no picture", source);
        static const std::regex uses(R"re(data-use="([^"]*)")re");
        std::smatch use;
        const std::string attributes = open[1].str();
        const std::string libraries = std::regex_search(attributes, use, uses) ? use[1].str() : "";
        const std::size_t begin = std::size_t(open.position(0) + open.length(0));
        const std::size_t end = svg.rfind("</svg>");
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

std::string illustration(const Sources& sources, const std::map<std::string, std::string>& castNames,
                         const Page& page) {
    const auto [backdrop, libraries] = scenery(sources, page.field);
    const float unit = kPictureHeight / kSceneryHeight;
    const float ground = (kGroundY - kSceneryTop) * unit;
    // A crowd stands smaller, as if further off, so that everyone fits.
    const std::size_t count = page.cast.size();
    const float crowd = count <= 3 ? 1 : std::max(0.62f, 3.0f / float(count));
    const float width = kStageWidth * unit * crowd;
    const float height = kStageHeight * unit * crowd;

    const auto figureName = [&](const std::string& member) {
        const auto name = castNames.find(member);
        if (name == castNames.end())
            throw engine::Error("{} casts \"{}\", whom no figure plays", page.key, member);
        return name->second;
    };
    const auto image = [&](const std::string& name, const std::string& settings, float x, float y, float scale) {
        return fmt::format(
            R"(<image href="figure:{}?{}&amp;view=stage" x="{:.1f}" y="{:.1f}" width="{:.1f}" height="{:.1f}"/>)", name,
            settings, x, y, width * scale, height * scale);
    };

    std::string figures;
    if (page.stage.empty()) {
        for (std::size_t index = 0; index < count; ++index) {
            // The first faces the others across the picture; the rest stand in a row, the later ones further back.
            const float spread = count <= 3 ? 0.26f : 0.36f;
            const float share = count == 1 ? 0.5f : 0.5f - spread + 2 * spread * float(index) / float(count - 1);
            const float x = kPictureWidth * share - width / 2;
            const float y = ground - kStageFeetY * unit * crowd - (index > 1 ? 6.0f * float(index - 1) : 0);
            figures +=
                image(figureName(page.cast[index]),
                      fmt::format("anim=wait&amp;time={:.2f}{}", 0.13 * double(index), index == 0 ? "" : "&amp;flip"),
                      x, y, 1);
        }
    } else {
        // Those further off are drawn first, so that the nearer stand in front of them.
        std::vector<std::size_t> order(count);
        std::iota(order.begin(), order.end(), 0);
        std::ranges::stable_sort(order, std::greater{}, [&](std::size_t index) { return page.stage[index].depth; });
        for (const std::size_t index : order) {
            const Place& place = page.stage[index];
            const float scale = 1 - 0.22f * place.depth;
            std::string settings = fmt::format("anim={}&amp;time={:.2f}", place.animation, place.time);
            if (!place.face.empty())
                settings += "&amp;face=" + place.face;
            if (place.facesLeft)
                settings += "&amp;flip";
            const float x = kPictureWidth * place.at - width * scale / 2;
            const float y = ground - kStageFeetY * unit * crowd * scale - 34 * place.depth;
            figures += image(figureName(page.cast[index]), settings, x, y, scale);
        }
    }
    return fmt::format(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" data-density="1.5" data-use="{2}">
  <!-- {3} -->
  <clipPath id="diary-picture-edge"><path d="M6 10Q90 2 181 7T356 6Q362 80 357 145T355 283Q270 290 181 284T8 286Q2 200 6 145T6 10Z"/></clipPath>
  <g clip-path="url(#diary-picture-edge)">{4}<rect width="{0}" height="{1}" fill="#f5ebd2" opacity=".12"/>{5}</g>
  <path d="M6 10Q90 2 181 7T356 6Q362 80 357 145T355 283Q270 290 181 284T8 286Q2 200 6 145T6 10Z" fill="none" stroke="#5a3a22" stroke-width="3" stroke-linejoin="round" opacity=".85"/>
</svg>)svg",
        kPictureWidth, kPictureHeight, libraries, page.moment.empty() ? page.key : page.moment, backdrop, figures);
}

/// The levels' titles, by number from 1; those of the endings are empty.
std::vector<std::string> readTitles(const Sources& sources) {
    std::vector<std::string> titles{""};
    if (!sources.exists(kLevelTitles))
        return titles;
    for (const Json& level : sources.readJson(kLevelTitles))
        titles.push_back(level.at("title"));
    return titles;
}

std::string captionOf(const std::vector<std::string>& titles, const std::string& key) {
    const auto [story, number] = storyAndPage(key);
    const std::size_t level = std::size_t(std::stoi(story.substr(3, 3)));
    return story.ends_with("_e") || level >= titles.size() ? "" : titles[level];
}

void planPage(Plan& plan, const Studio& studio, const std::shared_ptr<const Typeface>& typeface,
              const std::shared_ptr<const LayoutExpander>& expander,
              const std::shared_ptr<const LayoutChecker>& checker,
              const std::shared_ptr<const std::map<std::string, std::string>>& castNames, const std::string& source,
              const Page& page, const std::string& caption) {
    std::vector<std::string> outputs;
    if (page.key == kEpilogue)
        outputs.push_back(fmt::format("{}{}.csb", kOutputs, page.key));
    else
        outputs = {fmt::format("{}{}_l.csb", kOutputs, page.key), fmt::format("{}{}_r.csb", kOutputs, page.key)};
    plan.addFiles(source, outputs, [&plan, typeface, expander, checker, page, caption] {
        std::string bytes;
        Contents contents;
        for (const Json& layout : pageLayouts(plan.sources(), *typeface, page, caption)) {
            const Json flat = expander->flatten(layout);
            checker->check(flat);
            contents.push_back(engine::encodeDocument(flat));
            bytes += contents.back();
        }
        return Recipe<Contents>{Key::of(bytes), [contents] { return contents; }};
    });
    plan.addPicture(source, fmt::format("{}{}.png", kPictures, page.key), [&plan, &studio, castNames, page] {
        Recipe<Image> recipe = studio.recipe(illustration(plan.sources(), *castNames, page));
        recipe.key.add(kCodeDigest);
        return recipe;
    });
}

} // namespace

void planDiary(Plan& plan, const Studio& studio, std::shared_ptr<const Typeface> labelTypeface) {
    const std::vector<std::string> chapters = plan.sources().list(std::string(kFolder), ".json");
    if (chapters.empty())
        return;
    const auto expander = std::make_shared<const LayoutExpander>(plan.sources(), plan.problems());
    const auto checker = std::make_shared<const LayoutChecker>(plan, labelTypeface);
    std::shared_ptr<const std::map<std::string, std::string>> castNames;
    if (!plan.problems().attempt("figures/cast", [&] {
            castNames = std::make_shared<const std::map<std::string, std::string>>(readCastIds(plan.sources()));
        }))
        return;
    std::vector<std::string> titles;
    if (!plan.problems().attempt(kLevelTitles, [&] { titles = readTitles(plan.sources()); }))
        return;
    for (const std::string& source : chapters)
        plan.problems().attempt(source, [&] {
            for (const Page& page : readPages(plan.sources().readJson(source)))
                planPage(plan, studio, labelTypeface, expander, checker, castNames, source, page,
                         captionOf(titles, page.key));
        });
}

} // namespace bake
