/*
 * Turns picture files into shared textures, each kept under its path until it is purged or
 * forgotten. Loads, queued requests and plain reads all get their decoding from `decoding`, which
 * hands over a prefetched one if it fits, and collect it through `await`, which records waits.
 * `deliver` finishes the queued requests in order and then begins a new frame of that record. Only
 * the decoding itself runs on other threads; the maps and counters have no lock and belong to the
 * main loop.
 */
#include "engine/render/TextureCache.h"

#include "engine/system/Error.h"
#include "engine/system/Files.h"
#include "engine/system/Log.h"

#include <future>
#include <utility>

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
    Decoding decoding;
};

TextureCache::TextureCache() = default;
TextureCache::~TextureCache() = default;

std::shared_ptr<Texture> TextureCache::load(std::string_view path, PixelFormat format) {
    return store(path, format, [&] {
        Decoding decoded = decoding(path, std::launch::deferred, Use::Drawing);
        return await(path, decoded);
    });
}

void TextureCache::loadAsync(std::string_view path, Completion done, Use use) {
    // For a picture already loaded the decoding is deferred, so no thread starts: `store` finds
    // the texture and never runs it. Should the texture be forgotten before delivery, it is
    // decoded then.
    const auto policy = find(path) ? std::launch::deferred : std::launch::async;
    requests_.push_back({std::string(path), defaultFormat_, std::move(done), decoding(path, policy, use)});
}

void TextureCache::prefetch(std::string_view path, Use use) {
    // A loaded texture makes a prefetch for drawing pointless, but not one for copying, as `read`
    // never looks among the textures.
    if ((use == Use::Copying || !find(path)) && !prefetched_.contains(path))
        prefetched_.emplace(path,
                            Prefetched{use, started(std::async(std::launch::async, decodeResource, std::string(path),
                                                               use == Use::Drawing ? detail_ : 0))});
}

Image TextureCache::read(std::string_view path) {
    Decoding decoded = decoding(path, std::launch::deferred, Use::Copying);
    return await(path, decoded);
}

TextureCache::Decoding TextureCache::decoding(std::string_view path, std::launch policy, Use use) {
    // Whole pixels serve drawing too, but reduced ones cannot be copied.
    const auto prefetched = prefetched_.find(path);
    // A decoding for drawing that cannot serve a copy stays in the map for a later load.
    if (prefetched == prefetched_.end() || (use == Use::Copying && prefetched->second.use == Use::Drawing))
        return started(std::async(policy, decodeResource, std::string(path), use == Use::Drawing ? detail_ : 0));
    Decoding decoded = std::move(prefetched->second.decoding);
    prefetched_.erase(prefetched);
    return decoded;
}

Image TextureCache::await(std::string_view path, Decoding& decoding) {
    // A deferred decoding is never ready: it runs now, on the main loop.
    if (decoding.image.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        // If a wait in frame 7 is followed by a new request, that one has `lateIn` 7 and counts as
        // chained only if it is waited for in frame 7 too. 0 never matches, since frames count
        // from 1.
        if (decoding.lateIn == frame_)
            chained_.emplace(path);
        waited_ = true;
    }
    // Rethrows what the decoding threw: `store` catches an `Error`, while `read` passes it on.
    return decoding.image.get();
}

std::set<std::string, std::less<>> TextureCache::takeChained() {
    beginFrame();
    return std::exchange(chained_, {});
}

void TextureCache::beginFrame() {
    ++frame_;
    waited_ = false;
}

std::shared_ptr<Texture> TextureCache::find(std::string_view path) const {
    const auto found = textures_.find(path);
    return found == textures_.end() ? nullptr : found->second;
}

void TextureCache::deliver(bool wait) {
    // The count is taken first, so requests that a completion adds are left for the next call.
    for (std::size_t due = requests_.size(); due > 0; --due) {
        // An undecoded request holds back those behind it, which keeps the order. A deferred one
        // reports `deferred`, not `timeout`, and so passes.
        if (!wait && requests_.front().decoding.image.wait_for(std::chrono::seconds(0)) == std::future_status::timeout)
            break;
        Request request = std::move(requests_.front());
        requests_.pop_front();
        request.done(store(request.path, request.format, [&] { return await(request.path, request.decoding); }));
    }
    beginFrame();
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
    // Destroying a future from `std::async` waits for its thread, so this lasts until running
    // decodings end.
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
        // A decoding that throws leaves no entry, so the next load tries the file again.
        return textures_.emplace(path, std::make_shared<Texture>(decode(), format)).first->second;
    } catch (const Error& error) {
        log::error("{}", error.what());
        return nullptr;
    }
}

} // namespace engine
