#pragma once

#include "engine/Engine.h"
#include "engine/scene/Label.h"

union SDL_Event;

namespace engine {

/// Runs an engine in its window, in real time, until the window is closed.
class MainLoop {
public:
    MainLoop(Engine& engine, bool showFrameRate);

    /// `step` advances the game by one frame, and returns false to end the loop.
    void run(const std::function<bool(Seconds elapsed)>& step);

private:
    void handle(const SDL_Event& event);
    void handleWindowEvent(int kind);
    void handleTyping(const SDL_Event& event, TextReceiver& receiver);
    /// Keeps the system's input method on while, and where, something is being edited.
    void followFocus();
    void countFrame(Seconds elapsed);

    /// The part of the window that the picture fills.
    Rect pictureArea() const;
    Vec2 toDesign(Vec2 windowPoint) const;

    Engine& engine_;
    bool quit_ = false;
    bool minimised_ = false;
    /// Whether the window has the keyboard, which is where the player is.
    bool focused_ = true;
    bool presented_ = false;
    bool windowChanged_ = false;
    Vec2 mouse_;

    std::unique_ptr<Label> frameRate_;
    int framesCounted_ = 0;
    Seconds timeCounted_{};
};

} // namespace engine
