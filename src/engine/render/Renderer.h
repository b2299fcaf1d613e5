#pragma once

#include "engine/render/Texture.h"

#include <functional>
#include <span>
#include <vector>

struct SDL_Renderer;

namespace engine {

class Window;

struct Vertex {
    Vec2 position;
    Color color; ///< Premultiplied.
    Vec2 textureCoordinates;
};

/// The largest rectangle of the shape of `picture` that fits in the middle of `window`, in whole pixels.
Rect letterbox(Size picture, Size window);

/// Draws triangles given in design units, in batches of one texture each. A drawing joins an earlier batch of its
/// texture when nothing drawn since that batch began covers any pixel near it, so the frame looks as it would drawn in
/// order. What is drawn is kept until the frame is shown or captured, so that a frame like the one last shown need not
/// be sent again.
class Renderer {
public:
    using Drawing = std::function<void()>;

    Renderer(Window& window, Size visibleSize);

    void beginFrame();
    /// Shows the frame.
    void present();
    /// Shows the frame unless it looks like the one last shown, which is then still on the screen. Returns whether it
    /// was shown.
    bool presentIfChanged();
    /// Has the next `presentIfChanged` show its frame, as when the window's pixels were lost.
    void forgetShown() { shown_.reset(); }
    /// What has been drawn in this frame.
    Image capture();
    /// Batches drawn since the frame began, counting those still waiting to be sent.
    int drawCalls() const { return drawCalls_ + int(waiting_); }
    /// Whether drawings may join earlier batches; if not, only consecutive ones of one texture share a batch.
    void setReordering(bool reordering);

    /// Fills `rect` with the texture between the coordinates of its two corners, or with plain colour if it is null.
    void drawQuad(Texture* texture, const Transform& transform, const Rect& rect, Vec2 bottomLeft, Vec2 topRight,
                  Color color);
    void fillRect(const Transform& transform, const Rect& rect, Color color) {
        drawQuad(nullptr, transform, rect, {}, {}, color);
    }
    /// Draws every three of `vertices` as a triangle.
    void drawTriangles(Texture* texture, const Transform& transform, std::span<const Vertex> vertices);

    /// Draws `content` only within `area` of the screen.
    void drawClipped(const Rect& area, const Drawing& content);
    /// Draws `content` as far as `stencil` is opaque, or if `inverted`, as far as it is not.
    void drawMasked(const Drawing& stencil, bool inverted, const Drawing& content);
    /// Draws `content` turned in perspective about the vertical line at `axisX`. At positive angles what lies to the
    /// right of the line comes towards the viewer; at 90 degrees it is seen edge-on.
    void drawTurned(float axisX, float degrees, const Drawing& content);

    /// Sends what the graphics card does not yet have of `texture` now, rather than when it is next drawn.
    void send(Texture& texture) { deviceOf(texture); }

    /// Replaces the pixels of `texture` that `image` covers when its top left corner is at (`x`, `y`).
    void write(Texture& texture, int x, int y, const Image& image);
    Image readBack(Texture& texture, const Rect& pixels);

private:
    enum class Blend { Over, Replace, KeepCovered, KeepUncovered };

    /// Where drawing goes: a layer, or the window.
    struct Target {
        Texture* layer = nullptr;
        std::optional<Rect> clip;
    };

    /// Forgets what has been drawn in this frame, and clears the screen.
    void restartFrame();
    Texture::Device createDevice(int access, Size pixelSize);
    SDL_Texture* deviceOf(Texture& texture);
    void setBlend(SDL_Texture* texture, Blend blend);

    void setTarget(const Target& target);
    /// Draws `content` into a transparent layer of the screen's size, and lends the layer to `use`.
    void withLayer(const Drawing& content, const std::function<void(Texture&)>& use);
    void drawLayer(Texture& layer, Blend blend);

    /// What a batch's drawings may touch, in pixels of the target.
    struct Bounds {
        float left, bottom, right, top;

        static Bounds around(std::span<const Vec2> points);
        void include(const Bounds& other);
        bool nearTo(const Bounds& other) const;
    };
    struct Batch {
        Texture* texture = nullptr;
        Bounds bounds{};
        std::vector<Vertex> vertices;
        std::vector<int> indices;
    };

    Vec2 toPixels(Vec2 point) const { return {point.x * scale_.x, viewport_.height - point.y * scale_.y}; }
    /// The batch that vertices of `texture` within `bounds` go to.
    Batch& batchFor(Texture* texture, const Bounds& bounds);
    /// Adds the batches waiting to the frame, all blended with `blend`.
    void flush(Blend blend = Blend::Over);

    /// One step of the frame, as it will be sent to the graphics card.
    struct Command {
        enum class Kind { Target, Clear, Geometry };
        Kind kind = Kind::Geometry;
        Target target;
        Color clear;
        Texture* texture = nullptr;
        Blend blend = Blend::Over;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
    };
    Command& record(Command::Kind kind);
    /// Sends the frame's commands to the graphics card, once.
    void send();
    void apply(const Target& target);

    SDL_Renderer* device_;
    Size visibleSize_;
    Rect viewport_;
    Vec2 scale_;
    Target target_;
    std::vector<std::unique_ptr<Texture>> spareLayers_;

    /// The first `waiting_` are this target's batches, in the order they will be drawn; the rest are kept for their
    /// storage.
    std::vector<Batch> batches_;
    std::size_t waiting_ = 0;
    bool reordering_ = true;
    int drawCalls_ = 0;

    /// The first `recorded_` are this frame's; the rest are kept for their storage.
    std::vector<Command> commands_;
    std::size_t recorded_ = 0;
    bool sent_ = false;
    std::optional<std::uint64_t> shown_;
};

} // namespace engine
