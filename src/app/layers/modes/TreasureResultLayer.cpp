/*
 * Runs the overlay that shows a draw's prizes: the chest plays first, and a timer then swaps it
 * for a card. Taps do nothing until that timer sets flag. After that each tap moves index on by
 * one, and a tap on the last card closes the overlay. index counts from one and stays 0 while the
 * chest is up.
 */
#include "app/layers/modes/TreasureResultLayer.h"

#include "app/common/TitleBgLayer.h"

namespace tarnvale {
namespace {

constexpr Color kShade = kBlack.withAlpha(180);
constexpr int kChestLastFrame = 75;

} // namespace

TreasureResultLayer::TreasureResultLayer(std::vector<RaffleRow> treasureList, Handle<LayerObj> opener)
    : LayerObj(kShade), treasureList(std::move(treasureList)), parent_(std::move(opener)) {}

void TreasureResultLayer::onCreate() {
    add<Layout>("resources/csb/TreasureResultLayer.csb");
    listen({.began = claimTouch, .ended = [this](const Touch&) {
                // With three prizes, taps at index 1 and 2 show cards 2 and 3, and a tap at index
                // 3 closes.
                if (index < int(treasureList.size())) {
                    if (flag)
                        showResultItem(index + 1);
                } else if (flag) {
                    removeFromParent();
                }
            }});
    showBox();
    after(kChestTime, [this] {
        if (box_)
            box_->removeFromParent();
        showResult();
        flag = true;
    });
    if (parent_)
        if (const auto frame = parent_->ancestor<TitleBgLayer>())
            frame->refresh();
}

void TreasureResultLayer::showBox() {
    box_ = add<Layout>("resources/csb/TreasureBox.csb");
    // Only the normal draw page opens the overlay as its opener; its chest is the red one the player just tapped.
    if (parent_) {
        box_->require<Sprite>("chest/body")->setPicture("TR_chest_body.png");
        box_->require<Sprite>("chest/lid")->setPicture("TR_chest_lid.png");
    }
    box_->play(0, kChestLastFrame);
    playSound(KSOUND::GET);
}

void TreasureResultLayer::showResult() {
    resultNode = add<TreasureResultItem>();
    resultNode->setPosition(screenCentre());
    showResultItem(1);
}

void TreasureResultLayer::showResultItem(int number) {
    index = number;
    // Card 1 is element 0. at() throws std::out_of_range for a number that has no prize, so the
    // list must hold at least one.
    resultNode->setParams(treasureList.at(number - 1));
    resultNode->setScale(0.6f);
    resultNode->run(act::scaleTo(0.2s, 1, Ease::BackOut));
}

} // namespace tarnvale
