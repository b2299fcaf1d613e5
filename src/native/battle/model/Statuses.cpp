#include "native/battle/model/Statuses.h"

#include "native/battle/model/Stepper.h"

namespace tarnvale::battle {

void Statuses::add(Status status, float seconds, float strength) {
    Slot& slot = slots_[int(status)];
    if (!has(status))
        slot = {};
    slot = {std::max(slot.seconds, seconds), std::max(slot.strength, strength)};
    active_ |= bit(status);
}

float Statuses::absorb(float damage) {
    if (!has(Status::Shielded))
        return damage;
    float& shield = slots_[int(Status::Shielded)].strength;
    const float taken = std::min(shield, damage);
    shield -= taken;
    if (shield <= 0)
        remove(Status::Shielded);
    return damage - taken;
}

void Statuses::step() {
    for (int index = 0; index < kStatusCount; ++index)
        if (has(Status(index)) && countDown(slots_[index].seconds))
            remove(Status(index));
}

} // namespace tarnvale::battle
