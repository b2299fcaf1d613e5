#pragma once

#include "app/common/LayerObj.h"
#include "app/layers/battle/VictoryRewards.h"
#include "native/battle/DChallengeManagerNode.h"
#include "native/battle/DCombatManagerNode.h"

namespace tarnvale {

/// The last screen of a won battle. It gives the rewards as it enters and shows them with the stars won; then it
/// leads home, or on to the next level's story pages. After the duel's last stage it shows the gems of the run.
class WinLayer : public LayerObj {
public:
    /// A story battle; `doubledExp` says that the VIP rule doubled its experience.
    explicit WinLayer(Handle<DCombatManagerNode> battle, bool doubledExp = false);
    /// The duel, after `stages` stages that earned `coins`.
    WinLayer(Handle<DChallengeManagerNode> duel, int stages, Amount coins);

    const Award& award() const { return award_; }

private:
    void onCreate() override;
    void onEnter() override;
    /// What the story battle gives, drawn by chance.
    Award rollAward() const;
    void statistics();
    void challengeStatistics();
    void effect();
    void lightStar(int slot);
    void flyStar(int slot, Vec2 from, std::function<void()> landed);
    void createButtonEvent();
    void refresh();
    void settle();
    void onNext();
    bool isChallenge() const { return bool(duel_); }

    Handle<DCombatManagerNode> combatManager_;
    Handle<DChallengeManagerNode> duel_;
    bool doubledExp_ = false;
    int levels_ = 0;
    Amount gold_ = 0;
    Award award_;
    std::map<std::string, Amount> prop_;
    Handle<Layout> layout_;
    Handle<Node> home_;
    bool buttonOff = false;
    bool settled_ = false;
};

} // namespace tarnvale
