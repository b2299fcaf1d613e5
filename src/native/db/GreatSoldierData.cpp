/*
 * Keeps a general's ownership, level, step and cards in his own save keys, while his place in a
 * queue is held by the player. isOpen combines the two, and setOpen keeps them in step.
 */
#include "native/db/GreatSoldierData.h"

#include "native/db/DDbManager.h"
#include "native/rules/Formulas.h"

namespace tarnvale {

GreatSoldierData::GreatSoldierData(DDbManager& db, Save& save, const GeneralRow& row)
    : db_(db),
      row_(row),
      owned_(save, "general." + row.id + ".owned"),
      level_(save, "general." + row.id + ".level", 1),
      step_(save, "general." + row.id + ".step", 1),
      cards_(save, "general." + row.id + ".cards") {}

GeneralState GreatSoldierData::isOpen() const {
    if (!isOwned())
        return GeneralState::Locked;
    // The player is asked for only once the general is owned, since player() throws before
    // creation.
    const PlayerData& player = db_.player();
    const bool placed = player.getGreatSoldier1() == getId() || player.getGreatSoldier2() == getId();
    return placed ? GeneralState::Placed : GeneralState::Owned;
}

void GreatSoldierData::setOpen(GeneralState state, Queue queue) {
    PlayerData& player = db_.player();
    owned_.set(state != GeneralState::Locked);
    // Both queues are cleared of him first, so moving from the first to the second cannot leave
    // him in both. A general he displaces keeps his own owned flag and so reads as Owned.
    for (Stored<std::string>* holder : {&player.firstGeneral_, &player.secondGeneral_}) {
        if (holder->get() == getId())
            holder->set("");
    }
    if (state == GeneralState::Placed)
        (queue == Queue::First ? player.firstGeneral_ : player.secondGeneral_).set(getId());
}

void GreatSoldierData::setLevel(int level) {
    level_.set(std::clamp(level, 1, kMaxGeneralLevel));
}

void GreatSoldierData::setStep(int step) {
    step_.set(std::clamp(step, 1, kMaxGeneralStep));
}

Stats GreatSoldierData::stats() const {
    return generalStats(row_, getLevel(), getStep());
}

} // namespace tarnvale
