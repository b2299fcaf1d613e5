#pragma once

#include "app/layers/battle/DefeatScreen.h"
#include "native/battle/DChallengeManagerNode.h"

#include <map>

namespace tarnvale {

/// A lost duel: the coins the run earned, the gems it won, given on the way out, home or into a new run.
class LoseLayer : public DefeatScreen {
public:
    LoseLayer(Handle<DChallengeManagerNode> duel, int stages, Amount coins);

    const std::map<std::string, Amount>& gems() const { return gems_; }

private:
    void onCreate() override;
    void grown() override;
    void statistics();
    void getAward();
    void retry();

    Handle<DChallengeManagerNode> object_;
    int stages_;
    Amount coins_;
    std::map<std::string, Amount> gems_;
    bool granted_ = false;
};

} // namespace tarnvale
