#pragma once

#include "engine/render/Texture.h"
#include "engine/system/Service.h"

#include <deque>
#include <functional>
#include <future>
#include <list>
#include <map>
#include <set>
#include <string>

namespace engine {

/// Every picture file that has been read, by its resource path. A file that is missing or damaged is logged as an
/// error and gives no texture. A picture decoded to be drawn as a texture of its own keeps no more detail than the
/// screen can show (`setDetail`); one read to be copied keeps all its pixels.
class TextureCache : public Service<TextureCache> {
public:
    using Completion = std::function<void(std::shared_ptr<Texture>)>;
    /// What a picture is decoded for.
    enum class Use {
        Drawing, ///< As a texture of its own, at no more than the detail.
        Copying, ///< Pixel for pixel, onto another texture: by `read`, or from what a texture has not yet sent.
    };

    TextureCache();
    ~TextureCache();

    /// The most pixels to a design unit that the screen can show in this run: pictures decoded for drawing that have
    /// more are reduced towards it (`Image::load`). 0, as at first, keeps every pixel.
    float detail() const { return detail_; }
    void setDetail(float pixelsPerUnit) { detail_ = pixelsPerUnit; }

    /// The format recorded for pictures requested from now on.
    PixelFormat defaultFormat() const { return defaultFormat_; }
    void setDefaultFormat(PixelFormat format) { defaultFormat_ = format; }

    std::shared_ptr<Texture> load(std::string_view path) { return load(path, defaultFormat_); }
    std::shared_ptr<Texture> load(std::string_view path, PixelFormat format);
    /// Decodes off the main loop; `done` is called on it in a later frame, in the order of the requests. A texture
    /// loaded for copying keeps all its pixels, which `SheetAtlas` may then copy while they have not gone to the card.
    void loadAsync(std::string_view path, Completion done, Use use = Use::Drawing);
    /// Starts decoding a picture in the background for a load or, if it is for copying, a `read` that is sure to
    /// follow, which then waits for it instead of decoding it again. A load takes a decoding for copying too.
    void prefetch(std::string_view path, Use use = Use::Drawing);
    /// All the pixels of a picture that is not to be kept as a texture of its own: its prefetched decoding for
    /// copying if there is one, else decoded now. Throws `Error`, naming the file.
    Image read(std::string_view path);
    /// The texture if it is already loaded.
    std::shared_ptr<Texture> find(std::string_view path) const;

    /// Has the texture sent to the graphics card in one of the next frames that are drawn, ahead of its first drawing,
    /// if it still exists then. A game that is only stepped never sends it.
    void sendAhead(const std::shared_ptr<Texture>& texture) { toSend_.push_back(texture); }
    /// The next texture that is to be sent ahead and still exists.
    std::shared_ptr<Texture> nextToSend();

    /// Completes the requests that have been decoded; with `wait`, all that were made before this call. A new frame
    /// begins with it.
    void deliver(bool wait);
    /// The pictures that the main loop has waited for, since the last call, although they were asked for only after
    /// it had already waited for another in the same frame: their decodings ran one after the other, where asking for
    /// them together would have overlapped them. A new count begins, as with a new frame.
    std::set<std::string, std::less<>> takeChained();
    /// Forgets every texture that nothing else holds, and every prefetched picture that was not asked for.
    void removeUnused();
    /// Forgets the texture of `path` if nothing else holds it.
    void forget(std::string_view path);
    std::size_t size() const { return textures_.size(); }

private:
    struct Decoding {
        std::future<Image> image;
        /// The frame in which it was asked for after the main loop had waited for a picture, or 0.
        std::size_t lateIn = 0;
    };
    struct Request;
    struct Prefetched {
        Use use;
        Decoding decoding;
    };

    std::shared_ptr<Texture> store(std::string_view path, PixelFormat format, const std::function<Image()>& decode);
    /// The prefetched decoding of the picture that serves `use`, or a new one.
    Decoding decoding(std::string_view path, std::launch policy, Use use);
    Decoding started(std::future<Image> image) const { return {std::move(image), waited_ ? frame_ : 0}; }
    void beginFrame();
    /// Its pixels, once decoded, noting whether the main loop had to wait for them.
    Image await(std::string_view path, Decoding& decoding);

    float detail_ = 0;
    PixelFormat defaultFormat_ = PixelFormat::RGBA8888;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
    std::list<Request> requests_;
    std::map<std::string, Prefetched, std::less<>> prefetched_;
    std::deque<std::weak_ptr<Texture>> toSend_;
    std::size_t frame_ = 1;
    bool waited_ = false; ///< The main loop has waited for a decoding in this frame.
    std::set<std::string, std::less<>> chained_;
};

} // namespace engine
