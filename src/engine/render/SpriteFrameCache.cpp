/*
 * Resolves names to shared frames through two maps: the index leads from a frame's name to its
 * sheet's path, and `sheets_` from that path to the loaded frames. The index is read on first use
 * and extended by each sheet added, so `get` can load a sheet on demand and then look the frame up
 * in it.
 */
#include "engine/render/SpriteFrameCache.h"

#include "engine/render/TextureCache.h"
#include "engine/system/Document.h"
#include "engine/system/Files.h"
#include "engine/system/Log.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

bool isFile(std::string_view name) {
    return name.find('/') != std::string_view::npos;
}

} // namespace

Picture SpriteFrameCache::get(std::string_view name) {
    // Not kept here: each call makes a new frame around the texture that `TextureCache` gives.
    if (isFile(name))
        return std::make_shared<SpriteFrame>(SpriteFrame::whole(std::string(name), TextureCache::current().load(name)));

    if (const auto entry = index().find(name); entry != index().end()) {
        // `entry` stays valid although this writes to the index, since inserting into a `std::map`
        // moves no elements. A sheet that fails to load is not remembered, so the next call tries
        // again.
        addSheet(entry->second);
        if (const auto sheet = sheets_.find(entry->second); sheet != sheets_.end())
            if (const auto frame = sheet->second.find(name); frame != sheet->second.end())
                return frame->second;
    }
    log::error("there is no picture \"{}\"", name);
    return std::make_shared<SpriteFrame>(SpriteFrame{.name = std::string(name)});
}

bool SpriteFrameCache::exists(std::string_view name) {
    return isFile(name) ? Files::current().exists(name) : index().contains(name);
}

std::optional<std::string> SpriteFrameCache::fileOf(std::string_view name) {
    if (isFile(name))
        return std::string(name);
    const auto entry = index().find(name);
    if (entry == index().end())
        return std::nullopt;
    return std::filesystem::path(entry->second).replace_extension(".png").string();
}

void SpriteFrameCache::addSheet(std::string_view path) {
    if (hasSheet(path))
        return;
    try {
        const auto& [sheetPath, sheet] = *sheets_.emplace(path, readSpriteSheet(path)).first;
        // Makes frames findable that the baked index lacks; for a name in two sheets, the one
        // added last wins.
        for (const auto& [name, frame] : sheet)
            index().insert_or_assign(name, sheetPath);
    } catch (const Error& error) {
        log::error("{}", error.what());
    }
}

void SpriteFrameCache::removeSheet(std::string_view path) {
    // The index still names the sheet, so a later `get` loads it again.
    sheets_.erase(std::string(path));
}

void SpriteFrameCache::removeUnused() {
    std::erase_if(sheets_, [](const auto& sheet) {
        // A count of 1 is the sheet's own hold. One frame in use elsewhere keeps the whole sheet.
        return std::ranges::all_of(sheet.second, [](const auto& frame) { return frame.second.use_count() == 1; });
    });
}

void SpriteFrameCache::clear() {
    sheets_.clear();
    index_.reset();
}

SpriteFrameCache::Index& SpriteFrameCache::index() {
    if (index_)
        return *index_;
    // Set before reading, so that a missing or faulty file is not tried again at every lookup
    // until `clear`.
    index_.emplace();
    try {
        if (Files::current().exists(kIndexFile))
            readDocument(kIndexFile, [this](const Json& document) { document.get_to(*index_); });
    } catch (const Error& error) {
        log::error("{}", error.what());
    }
    return *index_;
}

} // namespace engine
