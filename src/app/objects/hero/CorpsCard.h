// What the troop row and the troop's detail panel share: the troop, and the screen they stand in.
#pragma once

#include "app/objects/hero/CorpsHost.h"
#include "app/objects/hero/Mutation.h"
#include "app/objects/hero/SlotCard.h"

namespace tarnvale {

class CorpsCard : public SlotCard, public Mutant {
public:
    CorpsCard(SoldierData& troop, CorpsHost& host) : SlotCard(host), object_(&troop), host_(&host) {}

    SoldierData& troop() const override { return *object_; }
    Node& corpsIcon() const override { return *icon_; }

    SoldierData* object_;

protected:
    std::string slotId() const override { return object_->getId(); }
    bool owned() const override { return object_->isOpen(); }
    bool belowTop() const override { return object_->getStrengthenNum() < kMaxStrengthen; }

    CorpsHost& host() const { return *host_; }

private:
    CorpsHost* host_;
};

} // namespace tarnvale
