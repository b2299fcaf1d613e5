/*
 * Opens an SDL window with an accelerated renderer, on the desktop or offscreen, and answers
 * questions about its size and display. The video subsystem starts before the window and the
 * renderer are made, and as its member is declared first, it stops only after both are destroyed,
 * also when the constructor throws.
 */
#include "engine/render/Window.h"

#include "engine/render/LeakCheck.h"
#include "engine/system/Error.h"

#include <SDL.h>

namespace engine {
namespace {

// A size of 1000 x 2000 on a usable desktop of 1920 x 1080 gets the factor 0.54 * 0.94, about
// 0.51, and becomes about 508 x 1015. The factor is capped at 1, so a small window is never
// enlarged.
Size fittedToDesktop(Size size) {
    constexpr float kRoomForDecorations = 0.94f;
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return size;
    const float fit = std::min(float(desktop.w) / size.width, float(desktop.h) / size.height) * kRoomForDecorations;
    return size * std::min(fit, 1.f);
}

} // namespace

// The hints come before the subsystem starts, because SDL chooses its video driver then. The
// offscreen driver is set with override priority, so that an environment variable cannot replace
// it; the desktop choice yields to one.
Window::Video::Video(Kind kind) {
    const leak_check::Exemption unchecked;
    if (kind == Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        // Left to itself, SDL would fall back on a driver that shows nothing.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    }
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw Error("there is no display to open a window on ({})", SDL_GetError());
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(Kind kind, const std::string& title, Size size)
    : video_(kind), window_(nullptr, SDL_DestroyWindow), renderer_(nullptr, SDL_DestroyRenderer) {
    const leak_check::Exemption unchecked;
    const bool desktop = kind == Kind::Desktop;
    if (desktop)
        size = fittedToDesktop(size);
    window_.reset(
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(std::lround(size.width)),
                         int(std::lround(size.height)),
                         SDL_WINDOW_OPENGL | (desktop ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : 0)));
    // Without a window the renderer stays null, so the check below covers both failures. Only a
    // desktop window waits for the display's refresh when presenting.
    if (window_)
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1,
                                           SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE |
                                               (desktop ? SDL_RENDERER_PRESENTVSYNC : 0)));

    // The software renderer cannot blend premultiplied colours.
    SDL_RendererInfo info;
    if (!renderer_ || SDL_GetRendererInfo(renderer_.get(), &info) != 0)
        throw Error("the display has no usable OpenGL renderer ({})", SDL_GetError());
    if (info.flags & SDL_RENDERER_SOFTWARE)
        throw Error("the display has no usable OpenGL renderer");
    SDL_StopTextInput();
    leak_check::keepLibrariesLoaded();
}

Size Window::size() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return {float(width), float(height)};
}

int Window::refreshRate() const {
    constexpr int kUsualRate = 60;
    SDL_DisplayMode mode;
    const bool known = SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode) == 0;
    // SDL gives a rate of 0 when the display does not specify one.
    return known && mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRate;
}

float Window::tallestDisplay() const {
    int tallest = 0;
    for (int display = SDL_GetNumVideoDisplays() - 1; display >= 0; --display)
        if (SDL_Rect bounds; SDL_GetDisplayBounds(display, &bounds) == 0)
            tallest = std::max(tallest, bounds.h);
    int drawn = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), nullptr, &drawn);
    SDL_GetWindowSize(window_.get(), nullptr, &height);
    // With a display 1080 high and a window 800 high drawn at 1600 pixels, the result is 2160. If
    // either height is unknown, the factor stays 1.
    return float(tallest) * (height > 0 && drawn > height ? float(drawn) / float(height) : 1.f);
}

} // namespace engine
