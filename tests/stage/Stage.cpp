/*
 * Drives an engine by hand for tests: waits and touches all go through step(), and each touch is
 * followed by one, so the scene has had a frame to react before the next event.
 */
#include "stage/Stage.h"

namespace test {

using namespace engine;

Stage::Stage()
    : engine_({.designSize = {1334, 750},
               .roots = {folder_.path(), programFolder() / "res"},
               .fontFile = "resources/fonts/label.ttf",
               .simulation = Simulation{}}) {}

void Stage::wait(Seconds duration, Seconds frame) {
    // Rounded, so a quotient a hair under 30 still runs 30 frames.
    for (auto frames = std::llround(duration / frame); frames > 0; --frames)
        step(frame);
}

void Stage::touch(TouchPhase phase, Vec2 point, int finger) {
    Input::current().touch(phase, finger, point);
    step();
}

void Stage::tap(Vec2 point) {
    touch(TouchPhase::Began, point);
    touch(TouchPhase::Ended, point);
}

void Stage::drag(Vec2 from, Vec2 to, int moves) {
    touch(TouchPhase::Began, from);
    // With 10 moves the finger goes a tenth of the way each frame and is already at the end when
    // it lifts.
    for (int move = 1; move <= moves; ++move)
        touch(TouchPhase::Moved, mix(from, to, float(move) / float(moves)));
    touch(TouchPhase::Ended, to);
}

void Stage::writeResource(const std::string& path, std::string_view bytes) {
    writeFile(folder_ / path, bytes);
}

void Stage::writePicture(const std::string& path, Size size, Color left, Color right) {
    Image image(int(size.width), int(size.height));
    // An odd width gives the right side more: 5 pixels split into 2 and 3.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.at(x, y) = x < image.width() / 2 ? left : right;
    writePicture(path, image);
}

void Stage::writePicture(const std::string& path, const Image& image) {
    std::filesystem::create_directories((folder_ / path).parent_path());
    image.save(folder_ / path);
}

void Stage::draw() {
    Renderer& renderer = engine_.draw();
    // pixel() reads this capture, so draw() must come before it; show() leaves it as it was.
    screen_ = renderer.capture();
    drawCalls_ = renderer.drawCalls();
}

bool Stage::show() {
    return engine_.draw().presentIfChanged();
}

} // namespace test
