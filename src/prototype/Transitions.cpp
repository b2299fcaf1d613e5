#include "prototype/Transitions.h"

#include <array>
#include <numbers>

namespace tarnvale {
namespace {

using namespace engine;
using Effect = Transition::Effect;
using Stage = TransitionStage;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kEdgeOn = 90;

/// 0 at both ends of a transition and 1 in its middle.
float swell(float t) {
    return std::sin(kPi * t);
}

/// For effects that show one scene at a time: shows the one whose half it is, and returns it.
Node& takeTurns(const Stage& stage, float t) {
    const bool firstHalf = t < 0.5f;
    stage.leaving.setVisible(firstHalf);
    stage.arriving.setVisible(!firstHalf);
    return firstHalf ? stage.leaving : stage.arriving;
}

// Fading.

void fadeThroughBlack(const Stage& stage, float t) {
    takeTurns(stage, t);
    stage.curtain.setFill(kBlack.withAlpha(toChannel(255 * swell(t))));
}

// Through the stencil the scene fades as one picture; by its opacity, each of its nodes would show through the next.
void crossFade(const Stage& stage, float t) {
    stage.stencil.fillRect({{}, stage.screen}, kWhite.withAlpha(toChannel(255 * t)));
}

/// Tiles open one after another in a wave that runs towards a corner; towards an edge they are slats.
Effect tiles(Vec2 towards) {
    constexpr int kColumns = 16, kRows = 12;
    constexpr float kShareOfOneTile = 0.35f;
    return [towards](const Stage& stage, float t) {
        const Size tile{stage.screen.width / kColumns, stage.screen.height / kRows};
        for (int column = 0; column < kColumns; ++column)
            for (int row = 0; row < kRows; ++row) {
                const Vec2 place{(float(column) + 0.5f) / kColumns, (float(row) + 0.5f) / kRows};
                const Vec2 ahead = (place - kAnchorCentre) * towards;
                const float lateness = 0.5f + (ahead.x + ahead.y) / (std::abs(towards.x) + std::abs(towards.y));
                const float open = std::clamp((t - lateness * (1 - kShareOfOneTile)) / kShareOfOneTile, 0.f, 1.f);
                const Size hole{tile.width * (towards.x == 0 ? 1 : open), tile.height * open};
                stage.stencil.fillRect(Rect::around(stage.screen.at(place), hole), kWhite);
            }
    };
}

// Wiping.

/// The new scene shows within a rectangle that grows from `start`, in fractions of the screen, to all of it.
Effect grow(Rect start) {
    return [start](const Stage& stage, float t) {
        const Vec2 low = mix(start.origin(), Vec2{0, 0}, t);
        const Vec2 high = mix(Vec2{start.right(), start.top()}, Vec2{1, 1}, t);
        stage.stencil.fillRect(Rect::between(stage.screen.at(low), stage.screen.at(high)), kWhite);
    };
}

void closeIn(const Stage& stage, float t) {
    const auto [width, height] = stage.screen;
    const Vec2 margin = stage.screen.centre() * t;
    for (const Rect& side : {Rect{0, 0, margin.x, height}, Rect{width - margin.x, 0, margin.x, height},
                             Rect{0, 0, width, margin.y}, Rect{0, height - margin.y, width, margin.y}})
        stage.stencil.fillRect(side, kWhite);
}

/// A clock's hand sweeps the old scene away; `degrees` is a full turn either way.
Effect sweep(float degrees) {
    constexpr int kWedges = 8;
    return [degrees](const Stage& stage, float t) {
        const Vec2 centre = stage.screen.centre();
        const auto rim = [&](int wedge) {
            return Transform::of(centre, degrees * t * float(wedge) / kWedges) * Vec2{0, 2 * centre.length()};
        };
        for (int wedge = 0; wedge < kWedges; ++wedge)
            stage.stencil.fillPolygon(std::array{centre, rim(wedge), rim(wedge + 1)}, kWhite);
    };
}

// Turning over.

enum class Flip { X, Y, Angular };
enum class Orientation { Left = 0, Right = 1 };
enum class Zoom { No, Yes };

/// The two scenes are the sides of one card.
Effect flip(Flip kind, Orientation orientation, Zoom zoom = Zoom::No) {
    constexpr float kSmallest = 0.5f;
    constexpr float kTilt = 0.4f; // of the turn
    constexpr float kToss = 0.2f; // of the screen's height
    const float sign = orientation == Orientation::Left ? 1 : -1;
    return [=](const Stage& stage, float t) {
        Node& side = takeTurns(stage, t);
        const float degrees = sign * 2 * kEdgeOn * (t < 0.5f ? t : t - 1);
        const float size = zoom == Zoom::Yes ? mix(1.f, kSmallest, swell(t)) : 1;
        if (kind == Flip::Y) {
            // There is no perspective about a level axis, so a toss up or down tells which way the card goes.
            side.setScale({size, size * std::cos(radians(degrees))});
            side.setY(sign * kToss * stage.screen.height * swell(t));
            return;
        }
        side.setScale(size);
        side.setTurn(degrees);
        side.setRotation(kind == Flip::Angular ? degrees * kTilt : 0);
    };
}

void liftPage(Node& page, float share) {
    page.setAnchor({0, 0.5f});
    page.setTurn(kEdgeOn * share);
}

/// The old scene shrinks and hops out to the left; the new one hops in from the right and grows.
void jumpZoom(const Stage& stage, float t) {
    constexpr float kSmallest = 0.5f;
    constexpr float kHopHeight = 0.2f; // of the screen's height
    // Each scene spends a quarter of the time on its size and a quarter on two hops.
    const float away = 4 * std::min(t, 1 - t);
    const float hopped = std::max(away - 1, 0.f);
    Node& scene = takeTurns(stage, t);
    scene.setScale(mix(1.f, kSmallest, std::min(away, 1.f)));
    scene.setPosition(stage.screen.at({t < 0.5f ? -hopped : hopped, kHopHeight * std::abs(swell(2 * hopped))}));
}

} // namespace

std::span<const Transition> TransitionList() {
    using enum Orientation;
    static const Transition kTransitions[] = {
        {"Fade", fadeThroughBlack},
        {"FadeTR", tiles({1, 1})},
        {"FadeBL", tiles({-1, -1})},
        {"FadeUp", tiles({0, 1})},
        {"FadeDown", tiles({0, -1})},
        {"FlipX", flip(Flip::X, Right)},
        {"FlipY", flip(Flip::Y, Left)},
        {"FlipAngularL", flip(Flip::Angular, Left)},
        {"FlipAngularR", flip(Flip::Angular, Right)},
        {"ZoomFlipXL", flip(Flip::X, Left, Zoom::Yes)},
        {"ZoomFlipXR", flip(Flip::X, Right, Zoom::Yes)},
        {"ZoomFlipYL", flip(Flip::Y, Left, Zoom::Yes)},
        {"ZoomFlipYR", flip(Flip::Y, Right, Zoom::Yes)},
        {"ZoomFlipAngularL", flip(Flip::Angular, Left, Zoom::Yes)},
        {"ZoomFlipAngularR", flip(Flip::Angular, Right, Zoom::Yes)},
        {"PageTurnForward", [](const Stage& stage, float t) { liftPage(stage.leaving, t); }},
        {.name = "PageTurnBackward",
         .effect = [](const Stage& stage, float t) { liftPage(stage.arriving, 1 - t); },
         .arrivesOnTop = true},
        {"JumpZoom", jumpZoom},
        {"RadialCCW", sweep(-360)},
        {"RadialCW", sweep(360)},
        {"Horizontal", grow({0, 0, 0, 1})},
        {"Vertical", grow({0, 1, 1, 0})},
        {"ProgressInOut", grow({0.5f, 0.5f, 0, 0})},
        {"ProgressOutIn", closeIn},
        {"CrossFade", crossFade},
    };
    return kTransitions;
}

} // namespace tarnvale
