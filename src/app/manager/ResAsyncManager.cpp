#include "app/manager/ResAsyncManager.h"

#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/system/ResourceCache.h"

namespace tarnvale {

using namespace engine;

void ResAsyncManager::addResource(std::string name, kResType kind, PixelFormat format) {
    if (name.empty())
        return;
    const Entry& entry = resArray_.emplace_back(Entry{std::move(name), kind, format});
    waiting_.insert(kind == kResType::KRESTYPE_PNG ? waiting_.begin() : waiting_.end(), entry);
}

bool ResAsyncManager::start() {
    requestNext();
    return !resArray_.empty();
}

void ResAsyncManager::requestNext() {
    if (waiting_.empty())
        return;
    const Entry& entry = waiting_.front();
    TextureCache::current().setDefaultFormat(entry.pixelFormat);
    // A figure's sheet keeps all its pixels, for the pages it may be gathered on.
    const auto use = entry.resType == kResType::KRESTYPE_PNG ? TextureCache::Use::Copying : TextureCache::Use::Drawing;
    TextureCache::current().loadAsync(
        entry.resName + ".png",
        [self = Handle(this), entry](auto texture) {
            if (self && !self->waiting_.empty())
                self->complete(entry, std::move(texture));
        },
        use);
}

// A picture that could not be read has been logged; it counts as done, so that the game goes on without it.
void ResAsyncManager::complete(const Entry& entry, std::shared_ptr<Texture> texture) {
    if (texture && entry.resType == kResType::KRESTYPE_TPS)
        SpriteFrameCache::current().addSheet(entry.resName + ".plist");
    textureArray_.emplace_back(std::move(texture), entry.resType);
    waiting_.pop_front();
    requestNext();
    callback_(int((resArray_.size() - waiting_.size()) * 100 / resArray_.size()));
}

void ResAsyncManager::gatherSheets() {
    if (!atlas_)
        atlas_.emplace();
}

void ResAsyncManager::keep(std::shared_ptr<const void> resource) {
    if (resource)
        kept_.push_back(std::move(resource));
}

// A single picture is a figure's sheet, which is drawn as it is unless the sheets are gathered on pages.
void ResAsyncManager::sendAhead() const {
    for (const auto& [texture, kind] : textureArray_)
        if (texture && (kind == kResType::KRESTYPE_TPS || !atlas_))
            TextureCache::current().sendAhead(texture);
    if (atlas_)
        atlas_->sendAhead();
}

void ResAsyncManager::release() {
    for (const Entry& entry : resArray_)
        SpriteFrameCache::current().removeSheet(entry.resName + ".plist");
    resArray_.clear();
    waiting_.clear();
    textureArray_.clear();
    kept_.clear();
    atlas_.reset();

    // Each of these holds on to the next.
    ResourceCache::current().removeUnused();
    SpriteFrameCache::current().removeUnused();
    TextureCache::current().removeUnused();
}

} // namespace tarnvale
