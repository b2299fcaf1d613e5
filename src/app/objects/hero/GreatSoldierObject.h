#pragma once

#include "app/objects/hero/GeneralEntry.h"

namespace tarnvale {

/// The card of a general who is not in a queue: it sells him for silver, and once he is owned places him into the
/// queue shown, by its button or by dragging his portrait onto the figure.
class GreatSoldierObject : public Node, public ObserverLayer {
public:
    enum class State { Purchase = 0, Wear = 1, Weared = 2 };

    GreatSoldierObject(GeneralEntry entry, CardKey key) : entry_(std::move(entry)), key_(key) {}

    void changeBtn(State state);
    void highLight(bool on);
    Size getWH() const;

    /// The place button, which the guide points at on the first card.
    Handle<Button> placeButton() const { return handles_[1]; }

protected:
    void onCreate() override;

private:
    void attachDrag();

    GeneralEntry entry_;
    CardKey key_;
    State state_ = State::Purchase;
    Handle<Layout> layout_;
    std::array<Handle<Button>, 3> handles_;
};

} // namespace tarnvale
