#include "Floor.h"

#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace bench {

void drawAPictureEveryFrame() {
    using namespace std::chrono_literals;
    constexpr engine::Size kScreen{1334, 750};
    engine::Window window(engine::Window::Kind::Desktop, "Tarnvale", kScreen);
    engine::Renderer renderer(window, kScreen);

    // Colours that change from pixel to pixel, as a painted picture's do.
    engine::Image image(int(kScreen.width), int(kScreen.height));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.at(x, y) = {std::uint8_t(x * 7 + y), std::uint8_t(x ^ y), std::uint8_t(y * 3), 255};
    engine::Texture picture(std::move(image));

    // Paced as the game's main loop is in front.
    const int rate = window.refreshRate();
    for (bool first = true;; first = false) {
        const auto start = std::chrono::steady_clock::now();
        // SDL turns the signal that ends it into an event.
        for (SDL_Event event; SDL_PollEvent(&event);)
            if (event.type == SDL_QUIT)
                std::exit(0);
        renderer.beginFrame();
        renderer.drawQuad(&picture, {}, {{}, kScreen}, {0, 1}, {1, 0}, engine::kWhite);
        renderer.present();
        if (first) {
            std::puts("drawing");
            std::fflush(stdout);
        }
        std::this_thread::sleep_for(0.95s / rate - (std::chrono::steady_clock::now() - start));
    }
}

} // namespace bench
