/*
 * Builds a dimmed layer over the whole screen, with one message and one button, entirely in code
 * and without a layout file. The constructor makes the whole tree: first a widget as large as the
 * layer, then a board at its centre that carries the plates, the texts and the button. A press
 * takes the layer off its parent and only then calls the caller's function.
 */
#include "SaveNotice.h"

#include "engine/scene/DrawNode.h"
#include "engine/ui/Button.h"

#include <limits>

namespace tarnvale {
namespace {

using namespace engine;

constexpr Color kInk = Color::hex(0x2a1718);
constexpr Color kPaper = Color::hex(0xf5eddb);
constexpr Color kGold = Color::hex(0xf2bd48);
constexpr Color kWood = Color::hex(0x54382f);
constexpr Color kCinnabar = Color::hex(0xd23a30);

/// A plate of `fill` with cut corners, edged with gold and ink.
void drawPlate(DrawNode& canvas, Rect area, Color fill) {
    constexpr float kCorner = 14, kEdge = 3;
    // Each pass paints the whole outline over the last one, then shrinks the area by 3 on every
    // side, which leaves two rims of 3. A plate of 280 by 72 is ink at full size, gold at 274 by
    // 66 and `fill` at 268 by 60. The corner cut stays 14, so a plate needs at least 40 each way.
    for (const Color color : {kInk, kGold, fill}) {
        const float left = area.x, right = area.x + area.width, bottom = area.y, top = area.top();
        const Vec2 outline[] = {{left + kCorner, bottom}, {right - kCorner, bottom}, {right, bottom + kCorner},
                                {right, top - kCorner},   {right - kCorner, top},    {left + kCorner, top},
                                {left, top - kCorner},    {left, bottom + kCorner}};
        canvas.fillPolygon(outline, color);
        area = {left + kEdge, bottom + kEdge, area.width - 2 * kEdge, area.height - 2 * kEdge};
    }
}

} // namespace

SaveNotice::SaveNotice(std::string_view message, std::string_view answer, std::function<void()> onAnswer)
    : Layer(kBlack.withAlpha(180)) {
    setZ(std::numeric_limits<int>::max());
    const auto shield = add<Widget>();
    shield->setContentSize(contentSize());
    shield->setAnchor({0, 0});

    const auto board = add<DrawNode>();
    board->setPosition(contentSize().centre());
    // Plates are given by their bottom left corner, relative to the board's centre, while labels
    // and the button are set by their middle. The title plate runs from 126 to 198, hence the
    // label's 162; the button plate runs from -128 to -52, hence the button's -90. Move each pair
    // together.
    drawPlate(*board, {-420, -170, 840, 340}, kWood);
    drawPlate(*board, {-400, -150, 800, 300}, kPaper);
    drawPlate(*board, {-140, 126, 280, 72}, kCinnabar);
    drawPlate(*board, {-110, -128, 220, 76}, kCinnabar);
    board->add<Label>("存档提示", TextStyle{.fontSize = 38, .color = kPaper})->setY(162);
    const TextStyle body{.fontSize = 30, .color = kInk, .align = TextAlign::Centre, .wrap = 740, .lineSpacing = 1.6f};
    board->add<Label>(message, body)->setY(36);

    const auto button = board->add<Button>();
    button->setName("ok");
    button->setContentSize({220, 76});
    button->setY(-90);
    button->setZoomsWhenPressed(true);
    button->title().setStyle({.fontSize = 34, .color = kPaper});
    button->title().setText(answer);
    button->onClick([this, onAnswer = std::move(onAnswer)] {
        removeFromParent();
        onAnswer();
    });
}

} // namespace tarnvale
