#include "engine/Engine.h"

#include <malloc.h>

namespace engine {
namespace {

// Pictures are large and come and go with the screens. Left to itself, the allocator raises the size from which it
// gives memory back to the system to that of the largest block freed so far, and then keeps every picture freed
// after, in the heap of whichever thread decoded it: the game grew by megabytes with each battle.
constexpr int kReturnedFrom = 256 * 1024;
/// Textures sent to the graphics card ahead of their first drawing, at most, in a frame: two of the largest take a
/// software renderer some milliseconds.
constexpr int kSentAheadPerFrame = 2;

std::filesystem::path locateFont(const EngineSettings& settings) {
    if (const auto file = Files::current().find(settings.fontFile))
        return *file;
    throw Error("the resources have not been baked: there is no {} under {}", settings.fontFile,
                settings.roots.back().string());
}

} // namespace

Engine::Engine(const EngineSettings& settings)
    : settings_(settings),
      clock_(settings.simulation ? std::optional(settings.simulation->date) : std::nullopt),
      random_(settings.simulation ? settings.simulation->seed : Random::freshSeed()),
      files_(settings.roots, settings.searchPaths),
      font_(locateFont(settings)),
      visibleSize_(chooseVisibleSize()),
      audio_(settings.simulation ? Audio::Mode::Silent : Audio::Mode::Device),
      director_(visibleSize_) {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, kReturnedFrom);
#endif
    // The picture is fitted to the window's height, which can be no more than the tallest display's.
    const float tallest = settings_.simulation ? settings_.simulation->screen.height : window().tallestDisplay();
    if (tallest > 0)
        textures_.setDetail(tallest / settings_.designSize.height);
}

Size Engine::chooseVisibleSize() {
    const Size screen = settings_.simulation ? settings_.simulation->screen : window().size();
    const float height = settings_.designSize.height;
    return {std::clamp(std::round(height * screen.width / screen.height), settings_.narrowest, settings_.widest),
            height};
}

Window& Engine::window() {
    if (!window_ && settings_.simulation)
        window_.emplace(Window::Kind::Offscreen, settings_.title, settings_.simulation->screen);
    else if (!window_)
        window_.emplace(Window::Kind::Desktop, settings_.title, settings_.designSize);
    return *window_;
}

void Engine::step(Seconds elapsed) {
    if (clock_.isVirtual()) {
        clock_.advance(elapsed);
        // A server answers in real time, so virtual time must not run away from it.
        network_.waitForActivity(elapsed);
    }
    textures_.deliver(/*wait=*/clock_.isVirtual());
    network_.poll();
    director_.step(elapsed);
}

void Engine::forgetResources() {
    resources_.removeUnused();
    spriteFrames_.clear();
    textures_.removeUnused();
}

Renderer& Engine::draw() {
    if (!renderer_)
        renderer_.emplace(window(), visibleSize_);
    glyphs_.trim();
    renderer_->beginFrame();
    director_.draw(*renderer_);
    for (int sent = 0; sent < kSentAheadPerFrame; ++sent)
        if (const auto texture = textures_.nextToSend())
            renderer_->send(*texture);
    return *renderer_;
}

} // namespace engine
