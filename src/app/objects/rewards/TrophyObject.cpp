/*
 * Shows a trophy as a row and turns a tap on its button or background into a claim. The claim only
 * starts an ingot flying to the silver counter; the payment, the refreshed totals and the rebuilt
 * list follow in the callback at the end of the flight. That callback holds the trophy itself and
 * a handle to the page, not the row, which may be gone by then.
 */
#include "app/objects/rewards/TrophyObject.h"

#include "app/common/TitleBgLayer.h"
#include "app/objects/rewards/Cards.h"
#include "app/objects/rewards/TaskObject.h"
#include "engine/animation/Particles.h"

namespace tarnvale {
namespace {

constexpr int kFlightZ = 1000;
constexpr float kLandingScale = 0.8f;

} // namespace

TrophyObject::TrophyObject(CupTaskData& trophy, LayerObj& page, TrophyHost& host, bool guided)
    : trophy_(trophy), page_(&page), host_(host), guided_(guided) {
    setContentSize(kSize);
    setAnchor({0.5f, 0.5f});
}

void TrophyObject::onCreate() {
    layout_ = addCentredLayout(*this, "resources/csb/TrophyObject.csb");
    layout_->require<Label>("task_name")->setText(trophy_.getName());
    layout_->require<Label>("task_info")->setText(std::to_string(trophy_.getSilver()));
    const bool claimable = trophy_.isClaimable();
    layout_->require<Sprite>("trophy_object_bg_1")
        ->setPicture(claimable ? "UI_listitemselectbg2.png" : "UI_listitembg.png");
    const auto button = layout_->require<Button>("trophy_object_bg_3");
    button->setEnabled(claimable);
    // A claimed trophy looks bright yet cannot be pressed; an unfinished one is dim and cannot be
    // pressed either.
    button->setBright(claimable || trophy_.isReward());
    button->setZoomsWhenPressed(claimable);
    button->require("bg")->setVisible(trophy_.isReward());
    button->onTouch([](TouchPhase phase, const Touch&) {
        if (phase == TouchPhase::Began)
            playSound(KSOUND::PUT);
    });
    button->onClick([this] { claim(false); });

    onRowTap(*layout_->require("trophy_object_bg_1"), [this] { claim(true); });
}

void TrophyObject::claim(bool byBackground) {
    // The trophy stays claimable for the 0.8 seconds of the flight, so running_ is what stops a
    // second tap from sending another ingot.
    if (running_ || !trophy_.isClaimable())
        return;
    running_ = true;
    LayerObj& page = *page_;
    TitleBgLayer& frame = page.frame();

    const auto ingot = page.addChild(create<Sprite>("UI_goldicon.png"), kFlightZ);
    ingot->setPosition(page.fromScreen(layout_->require("gold")->screenPosition()));
    const Vec2 target = page.fromScreen(frame.resTitle->silverbg->screenPosition());
    const auto button = layout_->require("trophy_object_bg_3");
    const auto sparks = layout_->add<Particles>("resources/particle/intensify.plist");
    sparks->setPosition(button->position());
    if (byBackground && guided_)
        frame.refresh();

    // The trophy pays when the ingot lands, whatever has become of this row; the list is built anew then.
    ingot->run(act::sequence({act::spawn({act::moveTo(kFlight, target), act::scaleTo(kFlight, kLandingScale)}),
                              act::call([&trophy = trophy_, pageHandle = page_, &host = host_] {
                                  // Asked again because the state may have changed during the
                                  // flight.
                                  if (trophy.isClaimable())
                                      trophy.reward();
                                  // The payment comes before this test and so does not hang on the
                                  // page; only the redrawing does.
                                  if (!pageHandle)
                                      return;
                                  afterClaim(*pageHandle);
                                  host.initializeCorpsList();
                              }),
                              act::removeSelf()}));
}

} // namespace tarnvale
