#pragma once

#include "engine/Engine.h"
#include "engine/system/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace test {

/// A fixture with a running engine on a virtual clock, an empty scene, and a folder for resources of the test's own,
/// which come before the game's.
class Stage : public testing::Test {
protected:
    static constexpr engine::Seconds kFrame{1.0 / 60};

    Stage();

    engine::Scene& scene() { return engine::Director::current().scene(); }
    void step(engine::Seconds elapsed = kFrame) { engine_.step(elapsed); }
    void wait(engine::Seconds duration, engine::Seconds frame = kFrame);

    /// Each of these runs a frame after every event.
    void touch(engine::TouchPhase phase, engine::Vec2 point, int finger = 0);
    void tap(engine::Vec2 point);
    void drag(engine::Vec2 from, engine::Vec2 to, int moves = 10);

    void writeResource(const std::string& path, std::string_view bytes);
    /// A picture of one pixel a unit whose left half is `left` and right half `right`.
    void writePicture(const std::string& path, engine::Size size, engine::Color left, engine::Color right);
    void writePicture(const std::string& path, engine::Size size, engine::Color color) {
        writePicture(path, size, color, color);
    }
    void writePicture(const std::string& path, const engine::Image& image);

    /// Draws the frame; `pixel` then reads from it.
    void draw();
    engine::Color pixel(int x, int y) const { return screen_->at(x, screen_->height() - 1 - y); }
    int drawCalls() const { return drawCalls_; }
    /// Draws the frame and shows it, unless it looks like the one last shown; returns whether it was shown.
    bool show();

private:
    engine::TemporaryFolder folder_;
    engine::Engine engine_;
    std::optional<engine::Image> screen_;
    int drawCalls_ = 0;
};

} // namespace test
