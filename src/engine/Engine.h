#pragma once

#include "engine/audio/Audio.h"
#include "engine/net/Network.h"
#include "engine/render/Font.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/render/Window.h"
#include "engine/scene/Director.h"
#include "engine/system/Clock.h"
#include "engine/system/Files.h"
#include "engine/system/Random.h"
#include "engine/system/ResourceCache.h"

namespace engine {

/// What makes a run repeatable: no window, no sound, a virtual clock and a known seed.
struct Simulation {
    Size screen{1334, 750}; ///< In pixels.
    LocalTime date{2026, 3, 2, 9, 0};
    std::uint64_t seed = 1;
};

struct EngineSettings {
    std::string title;
    /// The height is always the visible height; the width follows the window's shape, within the two limits.
    Size designSize;
    float narrowest = 0;
    float widest = 100000;
    std::vector<std::filesystem::path> roots; ///< See `Files`.
    std::vector<std::string> searchPaths{""};
    std::string fontFile;
    std::optional<Simulation> simulation;
};

/// Owns every service of the engine, and steps and draws them.
class Engine {
public:
    /// Throws `Error` when there is no usable display, or the resources are missing.
    explicit Engine(const EngineSettings& settings);

    /// One frame without drawing: what has arrived from other threads, then touches, timers and the scene change.
    void step(Seconds elapsed);
    /// Draws the scene, leaving the frame open to be added to, captured or presented.
    Renderer& draw();

    /// Has every picture and document that no node holds read again when it is next asked for.
    void forgetResources();

    /// A simulation opens its offscreen window only when this is first called.
    Window& window();

private:
    Size chooseVisibleSize();

    EngineSettings settings_;
    Clock clock_;
    Random random_;
    Files files_;
    Font font_;
    // The window outlives every texture.
    std::optional<Window> window_;
    std::optional<Renderer> renderer_;
    TextureCache textures_;
    SpriteFrameCache spriteFrames_;
    GlyphAtlas glyphs_;
    ResourceCache resources_;
    Input input_;
    Size visibleSize_;
    Audio audio_;
    Network network_;
    Director director_;
};

} // namespace engine
