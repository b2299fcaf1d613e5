/*
 * Gathers labelled pictures, from a finished bake or straight from PNG files, and lays them out on
 * one page. Frames are cut from their sheet with the margins put back, so each has its full size.
 * `contactSheet` then turns each exhibit into a card, places the cards row by row, and draws the
 * page last, because its size is known only once the last card has its place.
 */
#include "bake/contact/ContactSheet.h"

#include "bake/image/Png.h"
#include "bake/svg/Rasterise.h"
#include "bake/svg/Xml.h"
#include "engine/system/Files.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace bake {
namespace {

using engine::Color;

constexpr int kPageWidth = 1800;
constexpr int kGap = 12;
constexpr int kLabelHeight = 32;
constexpr Color kPage = Color::hex(0x5f6866);
/// Shows how far each picture reaches, empty margins and all.
constexpr Color kMount = Color::hex(0x838b86);

/// A frame with its margins put back.
Image cutOut(const Image& sheet, const engine::Json& frame) {
    // `rect` is where the trimmed frame lies in the sheet, and `offset` is where that part goes in
    // a picture of the full `size`. A 10 x 20 rect with offset 3, 2 and size 16 x 24 gets margins
    // of 3 left and right and 2 above and below.
    const auto [x, y, width, height] = frame.at("rect").get<std::array<int, 4>>();
    Image whole = Image::filled(frame.at("size")[0], frame.at("size")[1]);
    // The label and the scaling divide pixels by density, so the copy must carry the sheet's.
    whole.density = sheet.density;
    whole.draw(sheet.cropped({x, y, width, height}), frame.at("offset")[0], frame.at("offset")[1]);
    return whole;
}

Image labelOf(const Exhibit& exhibit) {
    const Image& image = exhibit.image;
    // The strip is 600 pixels wide, so a longer label loses its end. The size shown is in units:
    // 200 pixels at density 2 read as 100.
    const Image strip = rasterise(fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="600" height="{}">
            <g font-family="LXGW WenKai" font-weight="bold" font-size="13"><text y="14" fill="#fff">{}</text>
            <text y="28" fill="#c9d1cc">{:g} × {:g}</text></g></svg>)",
                                              kLabelHeight, Xml::escape(exhibit.label), image.width / image.density,
                                              image.height / image.density),
                                  1);
    const Box ink = strip.inkBounds();
    return strip.cropped({0, 0, ink.x + ink.width, kLabelHeight});
}

Image cardOf(const Exhibit& exhibit, float scale) {
    const Image& image = exhibit.image;
    // The second term caps the width at 1800 - 2 * 12 = 1776 pixels. At density 2 and scale 2 the
    // factor is 1, but a picture 3552 pixels wide gets 0.5.
    const float factor = std::min(scale / image.density, float(kPageWidth - 2 * kGap) / image.width);
    const Image shown = image.resized(std::max(1, int(image.width * factor)), std::max(1, int(image.height * factor)));
    const Image label = labelOf(exhibit);
    Image card = Image::filled(std::max(shown.width, label.width), shown.height + kLabelHeight);
    card.draw(Image::filled(shown.width, shown.height, kMount), 0, 0);
    card.draw(shown, 0, 0);
    card.draw(label, 0, shown.height);
    return card;
}

} // namespace

std::vector<Exhibit> bakedExhibits(const Plan& plan, const Options& options) {
    std::vector<Exhibit> exhibits;
    const auto read = [&](const std::string& output) { return engine::readFile(options.output / output); };
    const auto shortName = [](const std::filesystem::path& name) { return name.stem().string(); };

    for (const Job& job : plan.jobs())
        for (const std::string& output : job.outputs)
            if (output.ends_with(".png") && options.chooses(job.source, output))
                exhibits.push_back({shortName(output), decodePng(read(output))});

    for (const auto& [sheet, frames] : plan.sheets()) {
        // Filled when the first chosen frame turns up: a sheet with none is not read, and one with
        // many is decoded once.
        std::optional<Image> picture;
        engine::Json list;
        const std::string folder = sheet + "/";
        for (const auto& [name, job] : frames) {
            if (!options.chooses(job.source, folder + name))
                continue;
            if (!picture) {
                picture = decodePng(read(sheet + ".png"));
                list = engine::parseDocument(read(sheet + ".plist"));
            }
            exhibits.push_back({shortName(name), cutOut(*picture, list.at("frames").at(name))});
        }
    }
    return exhibits;
}

std::vector<Exhibit> fileExhibits(const std::vector<std::filesystem::path>& files) {
    std::vector<Exhibit> exhibits;
    exhibits.reserve(files.size());
    for (const std::filesystem::path& file : files)
        exhibits.push_back({file.stem().string(), decodePng(engine::readFile(file))});
    return exhibits;
}

Image contactSheet(std::vector<Exhibit> exhibits, float scale) {
    if (exhibits.empty())
        throw engine::Error("no picture has that in its name");
    // Rows of like heights waste little room, and variants stay together because they are of one size.
    std::ranges::stable_sort(exhibits, {}, [](const Exhibit& one) { return one.image.height / one.image.density; });

    struct Placed {
        Image card;
        int x, y;
    };
    std::vector<Placed> cards;
    int x = kGap, y = kGap, right = 0, bottom = 0;
    for (const Exhibit& exhibit : exhibits) {
        Image card = cardOf(exhibit, scale);
        // A card of 1776 pixels still fits a row of its own, as 12 + 1776 + 12 is not more than
        // 1800. `bottom` already includes the gap, so the next row starts right there.
        if (x + card.width + kGap > kPageWidth) {
            x = kGap;
            y = bottom;
        }
        // `left` takes the old `x` while `x` moves past the card and its gap: cards of 100 and 50
        // pixels stand at 12 and 124, and `right` becomes 186.
        const int left = std::exchange(x, x + card.width + kGap);
        right = std::max(right, x);
        bottom = std::max(bottom, y + card.height + kGap);
        cards.push_back({std::move(card), left, y});
    }

    Image page = Image::filled(right, bottom, kPage);
    for (const Placed& placed : cards)
        page.draw(placed.card, placed.x, placed.y);
    return page;
}

} // namespace bake
