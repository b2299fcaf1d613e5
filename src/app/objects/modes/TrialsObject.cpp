/*
 * Shows one thrown animal as a sprite that follows a Flight and reports to the run by events.
 * setParams hands over the throw and launches the flight, so it must come before the node enters
 * the scene, where the sprite, its touch listener and the per-frame step are set up. From then on
 * the sprite moves until the flight stops. Apex, escape and taps go out as events for the run to
 * act on.
 */
#include "app/objects/modes/TrialsObject.h"

namespace tarnvale {
namespace {

constexpr float kPressedScale = 1.1f;
constexpr Seconds kSlowBlink = 0.2s;

} // namespace

void TrialsObject::setParams(const TrialsObjectParams& params) {
    params_ = params;
    animalIndex_ = params.animalIndex.value_or("");
    convertZorder_ = params.convertZorder;
    parentPosX_ = params.parentPosX;
    // Both heights are stored first because launch divides by upHeight_ to get the gravity. It
    // also scales the flight's speed in place: a second call with a lowerScale of 0.5 would take
    // 500 down to 250.
    if (params.upHeight && params.endHeight) {
        flight_.upHeight_ = *params.upHeight;
        flight_.endHeight_ = *params.endHeight;
        flight_.launch(dice(), params.parentPosX, visibleSize().width, params.lowerScale);
    }
}

void TrialsObject::onEnter() {
    if (!params_.upHeight || !params_.endHeight || !params_.animalIndex) {
        removeFromParent();
        return;
    }
    animal_ = add<Sprite>("challenge_" + animalIndex_ + ".png");
    animal_->setName("animal");
    animal_->listen({.began =
                         [this](const Touch& touch) {
                             if (!animal_->hits(touch.location))
                                 return false;
                             animal_->setScale(kPressedScale);
                             // The tap counts on touch down; the release only restores the size.
                             tapped();
                             return true;
                         },
                     .ended = [this](const Touch&) { animal_->setScale(1); },
                     .cancelled = [this](const Touch&) { animal_->setScale(1); }});
    everyFrame([this](Seconds elapsed) {
        if (flight_.stop_)
            return;
        const Flight::Event event = flight_.step(elapsed.count());
        animal_->setPosition(flight_.position);
        if (event == Flight::Event::Apex)
            sendEvent(Observer::trails_fall, std::pair{animalKey_, convertZorder_});
        else if (event == Flight::Event::Escaped)
            sendEvent(Observer::trails_loseOneAnimal, animalKey_);
    });
}

void TrialsObject::tapped() {
    if (animalIndex_ == kAmulet)
        sendEvent(Observer::trails_amulet);
    else if (animalIndex_ == kBlood)
        sendEvent(Observer::trails_blood, std::pair{animalKey_, animalIndex_});
    else if (animalIndex_ == kBubble)
        sendEvent(Observer::trails_bubble, std::pair{animalKey_, animalIndex_});
    else if (animalIndex_ == kDevil)
        sendEvent(Observer::trails_GameOver);
    else
        sendEvent(Observer::trails_killOneAnimal, std::pair{animalKey_, animalIndex_});
}

void TrialsObject::reduce() {
    if (flight_.reduce())
        run(act::forever(act::blink(kSlowBlink, 1)));
}

} // namespace tarnvale
