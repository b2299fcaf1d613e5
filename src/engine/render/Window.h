#pragma once

#include "engine/system/Geometry.h"

#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

/// A window on the desktop with a hardware renderer, or the same with no display at all.
class Window {
public:
    enum class Kind { Desktop, Offscreen };

    /// A desktop window shrinks to fit the screen. Throws `Error` when there is no usable display or renderer.
    Window(Kind kind, const std::string& title, Size size);

    /// The size in the coordinates of mouse events.
    Size size() const;
    /// Of the screen that the window is on.
    int refreshRate() const;
    /// The height in pixels of the tallest display, as the window's own pixels count them where it has more than its
    /// size: the window is never drawn taller.
    float tallestDisplay() const;

    SDL_Renderer* device() const { return renderer_.get(); }

private:
    /// Keeps SDL's video running for as long as the window exists.
    struct Video {
        explicit Video(Kind kind);
        ~Video();
    };

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer_;
};

} // namespace engine
