#include "engine/render/TextureCache.h"

#include "engine/system/Error.h"
#include "engine/system/Files.h"
#include "engine/system/Log.h"

#include <future>

namespace engine {
namespace {

Image decodeResource(std::string_view path, float detail) {
    return Image::load(Files::current().locate(path), detail);
}

} // namespace

struct TextureCache::Request {
    std::string path;
    PixelFormat format;
    Completion done;
    std::future<Image> image;
};

TextureCache::TextureCache() = default;
TextureCache::~TextureCache() = default;

std::shared_ptr<Texture> TextureCache::load(std::string_view path, PixelFormat format) {
    return store(path, format, [&] { return decoding(path, std::launch::deferred, Use::Drawing).get(); });
}

void TextureCache::loadAsync(std::string_view path, Completion done, Use use) {
    const auto policy = find(path) ? std::launch::deferred : std::launch::async;
    requests_.push_back({std::string(path), defaultFormat_, std::move(done), decoding(path, policy, use)});
}

void TextureCache::prefetch(std::string_view path, Use use) {
    if ((use == Use::Copying || !find(path)) && !prefetched_.contains(path))
        prefetched_.emplace(path, Prefetched{use, std::async(std::launch::async, decodeResource, std::string(path),
                                                             use == Use::Drawing ? detail_ : 0)});
}

Image TextureCache::read(std::string_view path) {
    return decoding(path, std::launch::deferred, Use::Copying).get();
}

std::future<Image> TextureCache::decoding(std::string_view path, std::launch policy, Use use) {
    // Whole pixels serve drawing too, but reduced ones cannot be copied.
    const auto prefetched = prefetched_.find(path);
    if (prefetched == prefetched_.end() || (use == Use::Copying && prefetched->second.use == Use::Drawing))
        return std::async(policy, decodeResource, std::string(path), use == Use::Drawing ? detail_ : 0);
    std::future<Image> image = std::move(prefetched->second.image);
    prefetched_.erase(prefetched);
    return image;
}

std::shared_ptr<Texture> TextureCache::find(std::string_view path) const {
    const auto found = textures_.find(path);
    return found == textures_.end() ? nullptr : found->second;
}

void TextureCache::deliver(bool wait) {
    for (std::size_t due = requests_.size(); due > 0; --due) {
        if (!wait && requests_.front().image.wait_for(std::chrono::seconds(0)) == std::future_status::timeout)
            return;
        Request request = std::move(requests_.front());
        requests_.pop_front();
        request.done(store(request.path, request.format, [&] { return request.image.get(); }));
    }
}

std::shared_ptr<Texture> TextureCache::nextToSend() {
    while (!toSend_.empty()) {
        auto texture = toSend_.front().lock();
        toSend_.pop_front();
        if (texture)
            return texture;
    }
    return nullptr;
}

void TextureCache::removeUnused() {
    prefetched_.clear();
    std::erase_if(toSend_, [](const std::weak_ptr<Texture>& texture) { return texture.expired(); });
    std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void TextureCache::forget(std::string_view path) {
    if (const auto found = textures_.find(path); found != textures_.end() && found->second.use_count() == 1)
        textures_.erase(found);
}

std::shared_ptr<Texture> TextureCache::store(std::string_view path, PixelFormat format,
                                             const std::function<Image()>& decode) {
    if (auto texture = find(path))
        return texture;
    try {
        return textures_.emplace(path, std::make_shared<Texture>(decode(), format)).first->second;
    } catch (const Error& error) {
        log::error("{}", error.what());
        return nullptr;
    }
}

} // namespace engine
