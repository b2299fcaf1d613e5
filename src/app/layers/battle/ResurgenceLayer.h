#pragma once

#include "app/common/LayerObj.h"
#include "native/battle/DCombatManagerNode.h"

namespace tarnvale {

/// The paid revive, offered once a battle when the hero has fallen: revive and fight on, or give up.
class ResurgenceLayer : public LayerObj {
public:
    /// Stored once a paid revive has gone through on this device; later revives cost less.
    static constexpr std::string_view kDiscountKey = "ResurgenceDiscount";

    /// `endTask` brings the battle's controls back and resumes them.
    ResurgenceLayer(Handle<DCombatManagerNode> battle, std::function<void()> endTask);

private:
    void onCreate() override;
    void resurgence();
    void realize();
    void giveUp();

    Handle<DCombatManagerNode> object_;
    std::function<void()> endTask_;
    Handle<Node> panel_;
    bool paying_ = false;
    bool done_ = false;
};

} // namespace tarnvale
