/*
 * Loops a layout's animation with music, and sets a moving text going for each label the layout
 * holds under "thoughts". A tap stops the music, starts another sound and reports the end of the
 * act.
 */
#include "app/layers/opening/LoginTalkActOneLayer.h"

#include "app/common/ScrollTextLayer.h"
#include "app/common/WidgetEventObj.h"

namespace tarnvale {

void LoginTalkActOneLayer::onCreate() {
    const auto layout = loadLayout("resources/csb/LoginTalkJackLayer.csb");
    layout->play(0, layout->lastFrame(), Layout::Repeat::Loop);
    driftThoughts(*layout->require("thoughts"));
    playMusic(KMUNSIC::POWER);
    WidgetEventObj::registerSingleEvent(*this, {.endCall = [this](const Touch&) { finish(); }});
}

// The layout holds each thought, hidden, at the edge from which it sets out.
void LoginTalkActOneLayer::driftThoughts(const Node& thoughts) {
    using Direction = ScrollTextLayer::Direction;
    for (const Node* child : thoughts.children()) {
        // The cast is to a reference, so a child that is not a `Label` throws `std::bad_cast`.
        const auto& thought = dynamic_cast<const Label&>(*child);
        const auto marquee = add<ScrollTextLayer>(thought.text());
        marquee->label().setStyle(thought.style());
        marquee->setTextY(thought.position().y);
        // With the centre at x = 500, a thought placed at 0 drifts right and one at 1000 drifts
        // left.
        marquee->dir(thought.position().x < screenCentre().x ? Direction::Right : Direction::Left);
        marquee->start();
    }
}

void LoginTalkActOneLayer::finish() {
    Audio::current().stopMusic();
    // This sound is meant to outlast the act: `LoginTalkLayer::ActThree` stops it.
    playSound(KSOUND::BARRAGE);
    sendEvent(Observer::loginLayer_actOneFinish);
}

} // namespace tarnvale
