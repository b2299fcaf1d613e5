#pragma once

#include "app/common/LayerObj.h"
#include "app/objects/rewards/Calendar.h"

namespace tarnvale {

/// The login calendar on its own, over the hub, with a button that claims every day that can be claimed.
class LoginRewardLayer : public LayerObj, public CalendarHost {
public:
    void getRewards() override;

protected:
    void onCreate() override;

private:
    void claimAll();
    void showClaimAll();

    std::vector<Handle<LoginRewardItem>> cells_;
    Handle<Button> claimAll_;
};

} // namespace tarnvale
