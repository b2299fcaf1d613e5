/*
 * Collects what is to be baked and refuses what conflicts, noting a problem against the source
 * instead of throwing. Files and pictures end up in `addFiles` as jobs, and frames are grouped by
 * sheet. Nothing is drawn here: the checks on pictures are wrapped around the jobs and run when
 * the result is made.
 */
#include "bake/core/Plan.h"

#include "bake/image/Png.h"

#include <algorithm>

namespace bake {
namespace {

/// The same job, with `finish` applied to whatever it makes.
template <class To, class From, class Finish>
Prepare<To> followedBy(Prepare<From> prepare, Finish finish) {
    // Two steps stay apart: preparing gives the key at once, and `finish` runs only when the
    // recipe is made. The key passes through unchanged.
    return [prepare = std::move(prepare), finish] {
        Recipe<From> recipe = prepare();
        return Recipe<To>{recipe.key, [make = std::move(recipe.make), finish] { return finish(make()); }};
    };
}

Image refuseEmpty(Image image) {
    if (image.inkBounds().empty())
        throw engine::Error("the picture comes out empty or fully transparent");
    return image;
}

std::string pictureFile(Image image) {
    if (image.slice)
        throw engine::Error("only a frame of a sheet can have data-slice");
    if (std::max(image.width, image.height) > kMaxSide)
        throw engine::Error("{} x {} pixels is more than {} each way", image.width, image.height, kMaxSide);
    return encodePng(refuseEmpty(std::move(image)));
}

} // namespace

void Plan::addFile(const std::string& source, const std::string& output, Prepare<std::string> prepare) {
    addFiles(source, {output},
             followedBy<Contents>(std::move(prepare), [](std::string bytes) { return Contents{std::move(bytes)}; }));
}

void Plan::addFiles(const std::string& source, std::vector<std::string> outputs, Prepare<Contents> prepare) {
    // One refused output leaves out the whole job, and the outputs after it are not tried.
    if (std::ranges::all_of(outputs, [&](const std::string& output) { return claim(source, output); }))
        jobs_.push_back({source, std::move(outputs), std::move(prepare)});
}

void Plan::addPicture(const std::string& source, const std::string& output, Prepare<Image> prepare) {
    addFile(source, output, followedBy<std::string>(std::move(prepare), pictureFile));
}

void Plan::addFrame(const std::string& source, const std::string& sheet, const std::string& name,
                    Prepare<Image> prepare) {
    // The index gives one sheet for each name, so names must be unique across all sheets. Private
    // frames are not in the index and need to be unique only within their own sheet.
    if (const auto taken = frameIndex_.find(name); taken != frameIndex_.end()) {
        const std::string& other = sheets_.at(taken->second).at(name).source;
        return problems_.add(source, fmt::format("the frame name {} is already taken by {}", name, other));
    }
    addPrivateFrame(source, sheet, name, std::move(prepare));
    // The sheet is missing if its files could not be claimed, and then the name must not point to
    // it.
    if (sheets_.contains(sheet))
        frameIndex_[name] = sheet;
}

void Plan::addPrivateFrame(const std::string& source, const std::string& sheet, const std::string& name,
                           Prepare<Image> prepare) {
    // The first frame claims both files of the sheet; later ones find the sheet there and claim
    // nothing.
    if (!sheets_.contains(sheet) && !(claim(source, sheet + ".png") && claim(source, sheet + ".plist")))
        return;
    if (!sheets_[sheet].try_emplace(name, source, followedBy<Image>(std::move(prepare), refuseEmpty)).second)
        problems_.add(source, fmt::format("the sheet {} already has a frame {}", sheet, name));
}

bool Plan::hasPicture(const std::string& name) const {
    // A name without a slash is looked up among the frames only: "gem.png" means a frame,
    // "ui/gem.png" a file.
    return name.find('/') == name.npos ? frameIndex_.contains(name) : name.ends_with(".png") && hasFile(name);
}

bool Plan::claim(const std::string& source, const std::string& output) {
    // The slash put in front lets one search find a leading dot in any part: "../a", "a/../b" and
    // "a/.b" are all refused, and so is ".baked", the name of the output folder's record.
    if (output.starts_with('/') || ("/" + output).find("/.") != output.npos) {
        problems_.add(source, fmt::format("{} is not a plain path inside the resources", output));
        return false;
    }
    // The first source keeps the output, and a second claim is refused even from the same source.
    const auto [maker, isNew] = makers_.try_emplace(output, source);
    if (!isNew)
        problems_.add(source, fmt::format("{} is already made from {}", output, maker->second));
    return isNew;
}

} // namespace bake
