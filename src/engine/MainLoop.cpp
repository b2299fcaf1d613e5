/*
 * Drives the engine in real time from SDL's events. Each pass of `run` handles the waiting events,
 * steps the game by the time that has passed, lets the input method follow the focused text, draws
 * and presents the picture, then waits out the rest of the frame. Window events leave flags that
 * the loop reads later in the pass, while touches and typing go straight to `Input` or its focused
 * receiver. Mouse and finger points first pass through `toDesign`, so the scene receives design
 * coordinates whatever the window's size.
 */
#include "engine/MainLoop.h"

#include <SDL.h>

#include <cmath>
#include <thread>
#include <utility>

namespace engine {
namespace {

// Finger ids are masked to 31 bits in `handle` and so are never negative, which keeps the mouse
// apart from every finger.
constexpr int kMouseFinger = -1;
/// Frames a second while the window is in the background: what it shows still moves, and the processor is left to
/// what the player is doing instead.
constexpr int kBackgroundRate = 15;
constexpr Seconds kFrameRatePeriod = 0.5s;
constexpr TextStyle kFrameRateStyle{
    .fontSize = 13, .color = {255, 255, 255, 170}, .outline = 1, .outlineColor = {0, 0, 0, 110}};

} // namespace

MainLoop::MainLoop(Engine& engine, bool showFrameRate)
    : engine_(engine), frameRate_(create<Label>("", kFrameRateStyle)) {
    frameRate_->setAnchor({0, 0});
    frameRate_->setPosition({4, 1});
    frameRate_->setVisible(showFrameRate);
}

void MainLoop::run(const std::function<bool(Seconds)>& step) {
    const Clock& clock = Clock::current();
    for (Seconds previous = clock.uptime(); !quit_;) {
        SDL_Event event;
        // While minimised, the loop sleeps in `SDL_WaitEvent` and the game stands still. The flag
        // is read again for each event, so the one that brings the window back switches to polling
        // and lets the pass go on.
        while (!quit_ && (minimised_ ? SDL_WaitEvent(&event) : SDL_PollEvent(&event))) {
            // The time spent waiting is dropped here. Otherwise the first step after an hour's
            // minimising would be an hour long.
            if (minimised_)
                previous = clock.uptime();
            handle(event);
        }

        const Seconds now = clock.uptime();
        const Seconds elapsed = now - std::exchange(previous, now);
        if (!step(elapsed))
            return;
        followFocus();
        countFrame(elapsed);

        // A frame like the one on the screen is not sent again: a still screen leaves the graphics card idle.
        Renderer& renderer = engine_.draw();
        // Drawn after the scene and outside its tree, so it lies on top and no change of scene
        // removes it.
        frameRate_->render(renderer, {});
        // This has to come before `presentIfChanged`, which could otherwise hold back an unchanged
        // picture that the window has lost.
        if (std::exchange(windowChanged_, false))
            renderer.forgetShown();
        renderer.presentIfChanged();
        if (!std::exchange(presented_, true))
            log::info("the first frame is up, {:.0f} ms after the engine started", clock.uptime().count() * 1000);

        if (focused_) {
            // Not every driver waits for the screen. The margin keeps this from making one that does miss a refresh.
            std::this_thread::sleep_for(0.95s / engine_.window().refreshRate() - (clock.uptime() - now));
        } else {
            // In the background, whatever the player does to the window wakes it at once.
            const Seconds left = Seconds(1) / kBackgroundRate - (clock.uptime() - now);
            SDL_Event waking;
            // Rounding up keeps a remainder of 0.4 ms from becoming a wait of zero. The event that
            // ends the wait has already left SDL's queue, so it is handled here or lost.
            if (left > 0s && SDL_WaitEventTimeout(&waking, int(std::ceil(left.count() * 1000))))
                handle(waking);
        }
    }
}

void MainLoop::handle(const SDL_Event& event) {
    Input& input = Input::current();
    const auto finger = [&](TouchPhase phase) {
        // SDL gives finger positions as fractions of the window, from 0 to 1, but mouse positions
        // in window units; this brings both to the same measure.
        const Vec2 point = engine_.window().size().at({event.tfinger.x, event.tfinger.y});
        input.touch(phase, int(event.tfinger.fingerId & INT_MAX), toDesign(point));
    };

    switch (event.type) {
    case SDL_QUIT: quit_ = true; break;
    case SDL_WINDOWEVENT: handleWindowEvent(event.window.event); break;
    case SDL_FINGERDOWN: finger(TouchPhase::Began); break;
    case SDL_FINGERMOTION: finger(TouchPhase::Moved); break;
    case SDL_FINGERUP: finger(TouchPhase::Ended); break;
    case SDL_MOUSEMOTION:
        // Remembered because the wheel's branch takes its place from `mouse_`, not from its own
        // event.
        mouse_ = toDesign({float(event.motion.x), float(event.motion.y)});
        input.touch(TouchPhase::Moved, kMouseFinger, mouse_);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        mouse_ = toDesign({float(event.button.x), float(event.button.y)});
        if (event.button.button == SDL_BUTTON_LEFT)
            input.touch(event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended, kMouseFinger,
                        mouse_);
        break;
    case SDL_MOUSEWHEEL:
        if (event.wheel.preciseY != 0)
            input.wheel(mouse_, event.wheel.preciseY);
        break;
    default:
        if (const auto receiver = input.focus())
            handleTyping(event, *receiver);
    }
}

void MainLoop::handleWindowEvent(int kind) {
    // Uncovered, resized or brought back, the window may have lost what was shown in it.
    windowChanged_ = true;
    // A finger or button let go over another window may never be reported here, which would leave
    // its touch held down.
    if (kind == SDL_WINDOWEVENT_FOCUS_LOST)
        Input::current().cancelTouches();
    if (kind == SDL_WINDOWEVENT_FOCUS_GAINED || kind == SDL_WINDOWEVENT_FOCUS_LOST)
        focused_ = kind == SDL_WINDOWEVENT_FOCUS_GAINED;

    const bool gone = kind == SDL_WINDOWEVENT_MINIMIZED || kind == SDL_WINDOWEVENT_HIDDEN;
    // Other window events, such as a move or a resize, say nothing about visibility and must leave
    // `minimised_` and the sound as they are.
    if (gone || kind == SDL_WINDOWEVENT_RESTORED || kind == SDL_WINDOWEVENT_MAXIMIZED ||
        kind == SDL_WINDOWEVENT_SHOWN) {
        minimised_ = gone;
        Audio::current().setSuspended(gone);
    }
}

void MainLoop::handleTyping(const SDL_Event& event, TextReceiver& receiver) {
    // `event` is a union, so its key may be read for a key press only. For other events the
    // unknown key matches none of the branches below.
    const SDL_Keycode key = event.type == SDL_KEYDOWN ? event.key.keysym.sym : SDLK_UNKNOWN;
    if (event.type == SDL_TEXTINPUT)
        receiver.insertText(event.text.text);
    else if (event.type == SDL_TEXTEDITING)
        receiver.setComposition(event.edit.text);
    else if (key == SDLK_BACKSPACE)
        receiver.pressKey(EditKey::Backspace);
    else if (key == SDLK_RETURN || key == SDLK_KP_ENTER)
        receiver.pressKey(EditKey::Enter);
}

void MainLoop::followFocus() {
    const auto receiver = Input::current().focus();
    // Both sides are compared as on or off, so SDL is called when the state changes and not at
    // every frame.
    if (bool(receiver) == bool(SDL_IsTextInputActive()))
        return;
    if (!receiver)
        return SDL_StopTextInput();

    const Rect picture = pictureArea();
    const Rect area = receiver->editingArea();
    const float scale = picture.height / visibleSize().height;
    // SDL counts down from the window's top, the scene up from the bottom. With a picture 1500
    // high filling the window and a visible height of 750, the scale is 2, and a field whose top
    // is at 700 starts at 1500 - 1400 = 100.
    const SDL_Rect inWindow{int(picture.x + area.x * scale), int(picture.top() - area.top() * scale),
                            int(area.width * scale), int(area.height * scale)};
    SDL_StartTextInput();
    SDL_SetTextInputRect(&inWindow);
}

void MainLoop::countFrame(Seconds elapsed) {
    ++framesCounted_;
    if ((timeCounted_ += elapsed) < kFrameRatePeriod)
        return;
    // The mean over the period: 31 frames in 0.52 s show as 60 fps. The time is cleared after the
    // division that needs it.
    frameRate_->setText(fmt::format("{:.0f} fps", std::exchange(framesCounted_, 0) / timeCounted_.count()));
    timeCounted_ = 0s;
}

Rect MainLoop::pictureArea() const {
    return letterbox(visibleSize(), engine_.window().size());
}

Vec2 MainLoop::toDesign(Vec2 windowPoint) const {
    // With a 2668 by 1500 window and a visible size of 1334 by 750, the point (667, 300) gives the
    // fractions 0.25 and 0.8, and so (333.5, 600). Points on the bars beside the picture are not
    // clamped and fall outside the visible size.
    const Rect picture = pictureArea();
    return visibleSize().at(
        {(windowPoint.x - picture.x) / picture.width, (picture.top() - windowPoint.y) / picture.height});
}

} // namespace engine
