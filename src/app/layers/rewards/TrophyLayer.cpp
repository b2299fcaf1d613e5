/*
 * Shows the trophies in portions, with a button at the end of the list that adds the next one. The
 * list of trophies is read once per rebuild, and shown_ counts how many of them have a row, so it
 * is also the index of the next to add. A rebuild starts again from the first portion, and a
 * refresh then adds portions until the earlier length is reached.
 */
#include "app/layers/rewards/TrophyLayer.h"

#include "native/db/DCupTaskManager.h"

namespace tarnvale {
namespace {

constexpr int kLayoutZ = 50;
constexpr Color kMoreColour{159, 168, 176};
constexpr float kMoreSize = 45;
constexpr int kTapMoves = 15;

/// Every piece of equipment carries a gem.
bool allSocketsFilled() {
    return std::ranges::none_of(db().getEquipList(),
                                [](const EquipData* piece) { return piece->getMetagemsId().empty(); });
}

} // namespace

void TrophyLayer::onCreate() {
    // Reported before the rows are built, so that the list is read after this event has been
    // counted.
    if (allSocketsFilled())
        DCupTaskManager::getInstance().statistics(TaskEvent::AllGemsSet, 1, "1");
    const auto layout = loadLayout("resources/csb/TrophyLayer.csb");
    layout->setZ(kLayoutZ);
    panel_ = layout->require("trophybg");
    list_ = panel_->require<ListView>("trophyList");
    initializeCorpsList();
}

void TrophyLayer::initializeCorpsList() {
    DCupTaskManager::getInstance().reset();
    trophies_ = db().getCupTaskList();
    list_->clear();
    // Both handles must be empty before the first addRow: it appends while there is no button, and
    // takes the first claimable trophy it meets as the one for the guide.
    more_ = nullptr;
    fistObject_ = nullptr;
    offerToGuide("fistObject_", nullptr);
    shown_ = 0;
    for (std::size_t row = 0; row < std::min(trophies_.size(), std::size_t{kPageRows}); ++row)
        addRow(*trophies_[row]);

    auto more = create<Button>();
    more->title().setText("显示更多");
    more->title().setStyle({.fontSize = kMoreSize, .color = kMoreColour, .outline = 3, .outlineColor = kInk});
    more->setContentSize({TrophyObject::kSize.width, 90});
    more->setZoomsWhenPressed(true);
    // The touch also goes on to what lies beneath, so a drag that begins on the button can reach
    // the list; the moves are counted to tell such a drag from a tap.
    more->setSwallowsTouches(false);
    more->onTouch([this](TouchPhase phase, const Touch&) {
        if (phase == TouchPhase::Began)
            moreMoves_ = 0;
        else if (phase == TouchPhase::Moved)
            ++moreMoves_;
    });
    more->onClick([this] {
        // A touch with 14 moves still counts as a tap, one with 15 does not.
        if (moreMoves_ < kTapMoves)
            showMore();
    });
    more_ = list_->append(std::move(more));
    list_->jumpTo(0);
    attachBar();
}

void TrophyLayer::updateValue() {
    // Both values are kept first, because the rebuild sets shown_ back and jumps to the start.
    const int shown = shown_;
    const float offset = list_->offset();
    initializeCorpsList();
    // With 60 rows shown before, the count goes 20, 40, 60. If only 50 trophies are left, it stops
    // at 50.
    while (shown_ < std::min(shown, int(trophies_.size())))
        showMore();
    list_->jumpTo(offset);
}

void TrophyLayer::addRow(CupTaskData& trophy) {
    const bool first = !fistObject_ && trophy.isClaimable();
    auto row = create<TrophyObject>(trophy, *this, *this, first);
    // Once the button exists, new rows go in at its place, which keeps it last.
    const Handle<TrophyObject> added = more_ ? list_->insert(std::move(row), *more_) : list_->append(std::move(row));
    if (first) {
        fistObject_ = added;
        offerToGuide("fistObject_", added);
    }
    ++shown_;
}

void TrophyLayer::showMore() {
    for (int count = 0; count < kPageRows; ++count) {
        // With 45 trophies the second tap adds five rows, finds no more and takes the button away.
        if (shown_ >= int(trophies_.size())) {
            list_->removeItem(*more_);
            attachBar();
            return;
        }
        addRow(*trophies_.at(std::size_t(shown_)));
    }
    attachBar();
}

void TrophyLayer::attachBar() {
    listScrollEvent(*list_, *panel_->require("trophy_barbg"), *panel_->require("trophy_barbg/trophy_bar"));
}

} // namespace tarnvale
