#include "engine/animation/Particles.h"
#include "engine/animation/Skeleton.h"
#include "engine/ui/Layout.h"
#include "playtest/Screens.h"

namespace playtest {
namespace {

using namespace engine;

constexpr Color kEasel = Color::hex(0x6f7a78);

/// Puts `node` alone on the screen, at the X and Y that follow in `words`, or else at `usualPlace`.
void exhibit(std::unique_ptr<Node> node, Words& words, Vec2 usualPlace) {
    node->setPosition(words.empty() ? usualPlace : Vec2{float(words.number()), float(words.number())});
    Director::current().replaceSceneWith(create<Layer>(kEasel))->addChild(std::move(node));
}

// open Layout FILE [X Y]
void viewLayout(Session&, Words& words) {
    auto layout = create<Layout>(words.empty() ? "resources/csb/gallery/Kit1.csb" : words.text());
    layout->play(0, layout->lastFrame(), Layout::Repeat::Loop);
    const Vec2 own = layout->position();
    exhibit(std::move(layout), words, own);
}

// open Particles FILE [X Y]
void viewParticles(Session&, Words& words) {
    auto particles = create<Particles>(words.empty() ? "resources/particle/intensify.plist" : words.text());
    exhibit(std::move(particles), words, visibleSize().centre());
}

// open Skeleton BASE [ANIMATION [X Y]]
void viewSkeleton(Session&, Words& words) {
    auto figure = create<Skeleton>(words.empty() ? "resources/armatures/phone/soldier/simayi" : words.text());
    figure->setAnimation(words.empty() ? "wait" : words.text(), {.loop = true});
    exhibit(std::move(figure), words, visibleSize().at({0.5f, 0.3f}));
}

} // namespace

Commands assetViewers() {
    return {{"Layout", viewLayout}, {"Particles", viewParticles}, {"Skeleton", viewSkeleton}};
}

} // namespace playtest
