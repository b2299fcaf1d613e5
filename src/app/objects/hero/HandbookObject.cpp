/*
 * Builds one cell of the handbook from its state and answers taps on it. Pictures, tint and frame
 * are chosen once, in onCreate(), and are not redrawn here afterwards. first() and bottom() reach
 * into the loaded layout, so they need onCreate() to have run.
 */
#include "app/objects/hero/HandbookObject.h"

namespace tarnvale {
namespace {

constexpr Color kSeenTint{120, 120, 120};

} // namespace

void HandbookObject::onCreate() {
    layout_ = add<Layout>("resources/csb/HandbookObject.csb");
    setContentSize(layout_->contentSize());
    const auto cap = layout_->require<Sprite>("first_bg");
    const auto line = layout_->require<Sprite>("line");
    const auto icon = layout_->require<Sprite>("button/icon_bg");
    const auto frame = layout_->require("bg");
    // Stays hidden unless first() is called; its picture is chosen below all the same, so that it
    // fits the state when it appears.
    cap->setVisible(false);
    icon->setPicture(fmt::format("handbook_icon_{}.png", cell_->target));
    const bool owned = state_ == Illustrate::Owned;
    cap->setPicture(owned ? "UI_handbook_bg2.png" : "UI_handbook_bg1.png");
    if (!owned)
        line->setPicture("UI_handbook_bg10.png");
    // A unit neither seen nor owned keeps its icon hidden, and the tint set next has no visible
    // effect.
    icon->setVisible(state_ == Illustrate::Seen || owned);
    icon->setColor(owned ? kWhite : kSeenTint);
    frame->setVisible(owned);

    const auto button = layout_->require("button");
    ListenerUtil::addListentrTouchOneByOneOutEnd(*button,
                                                 {.began = claimTouch,
                                                  .ended =
                                                      [this, button](const Touch& touch) {
                                                          // The limit itself still counts as a tap: 10 moves
                                                          // pass, 11 do not.
                                                          if (touch.moves > kMovesOfATap)
                                                              return;
                                                          page_->refresh(cell_->info, cell_->name);
                                                          // Words and name are shown even when the database
                                                          // finds no unit for the target; only the figure is
                                                          // skipped.
                                                          if (const auto unit = db().getMonsterFromId(cell_->target))
                                                              page_->createCorpsAnimation(*unit);
                                                          playSound(KSOUND::BUTTONNORMAL);
                                                      }},
                                                 false, kButtonPress);
}

void HandbookObject::first() {
    layout_->require("first_bg")->setVisible(true);
}

void HandbookObject::bottom() {
    layout_->require("line")->setVisible(false);
}

} // namespace tarnvale
