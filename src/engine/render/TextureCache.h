#pragma once

#include "engine/render/Texture.h"
#include "engine/system/Service.h"

#include <deque>
#include <functional>
#include <future>
#include <list>
#include <map>
#include <string>

namespace engine {

/// Every picture file that has been read, by its resource path. A file that is missing or damaged is logged as an
/// error and gives no texture.
class TextureCache : public Service<TextureCache> {
public:
    using Completion = std::function<void(std::shared_ptr<Texture>)>;

    TextureCache();
    ~TextureCache();

    /// The format recorded for pictures requested from now on.
    PixelFormat defaultFormat() const { return defaultFormat_; }
    void setDefaultFormat(PixelFormat format) { defaultFormat_ = format; }

    std::shared_ptr<Texture> load(std::string_view path) { return load(path, defaultFormat_); }
    std::shared_ptr<Texture> load(std::string_view path, PixelFormat format);
    /// Decodes off the main loop; `done` is called on it in a later frame, in the order of the requests.
    void loadAsync(std::string_view path, Completion done);
    /// Starts decoding a picture in the background for a load that is sure to follow, which then waits for it instead
    /// of decoding it again.
    void prefetch(std::string_view path);
    /// The pixels of a picture that is not to be kept as a texture of its own: its prefetched decoding if there is
    /// one, else decoded now. Throws `Error`, naming the file.
    Image read(std::string_view path);
    /// The texture if it is already loaded.
    std::shared_ptr<Texture> find(std::string_view path) const;

    /// Has the texture sent to the graphics card in one of the next frames that are drawn, ahead of its first drawing,
    /// if it still exists then. A game that is only stepped never sends it.
    void sendAhead(const std::shared_ptr<Texture>& texture) { toSend_.push_back(texture); }
    /// The next texture that is to be sent ahead and still exists.
    std::shared_ptr<Texture> nextToSend();

    /// Completes the requests that have been decoded; with `wait`, all that were made before this call.
    void deliver(bool wait);
    /// Forgets every texture that nothing else holds, and every prefetched picture that was not asked for.
    void removeUnused();
    /// Forgets the texture of `path` if nothing else holds it.
    void forget(std::string_view path);
    std::size_t size() const { return textures_.size(); }

private:
    struct Request;

    std::shared_ptr<Texture> store(std::string_view path, PixelFormat format, const std::function<Image()>& decode);
    /// The prefetched decoding of the picture, or a new one.
    std::future<Image> decoding(std::string_view path, std::launch policy);

    PixelFormat defaultFormat_ = PixelFormat::RGBA8888;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
    std::list<Request> requests_;
    std::map<std::string, std::future<Image>, std::less<>> prefetched_;
    std::deque<std::weak_ptr<Texture>> toSend_;
};

} // namespace engine
