// The login calendar: a page of the reward centre, and the cells that the older popup shares.
#pragma once

#include "app/objects/rewards/RewardCentre.h"
#include "native/db/LoginRewardData.h"

namespace tarnvale {

/// Pays a calendar cell, doubled from its VIP level, and marks it claimed; only while it can be claimed.
/// Returns whether it paid.
bool claimCalendarCell(LoginRewardData& cell);

/// What holds calendar cells, and hears when one has been claimed.
class CalendarHost {
public:
    virtual void getRewards() = 0;

protected:
    ~CalendarHost() = default;
};

/// A day of the calendar; a tap claims it.
class LoginRewardItem : public Widget, public GuideHost {
public:
    LoginRewardItem(CalendarHost& host, LoginRewardData& record);

    bool isCan() const { return record_.isCan(); }
    void getReward();

protected:
    void onCreate() override;

private:
    CalendarHost& host_;
    LoginRewardData& record_;
    Handle<Layout> layout_;
    float startY_ = 0;
};

/// Lays `cells` out in rows of six from the top of `view`, whose content is `height` high.
std::vector<Handle<LoginRewardItem>> layOutCalendar(ScrollView& view, float height, CalendarHost& host,
                                                    const std::vector<LoginRewardData*>& records);

class LoginRewardNode : public RewardPage, public CalendarHost {
public:
    LoginRewardNode(RewardCentre& centre, int page);

    void getRewards() override;

protected:
    void onCreate() override;

private:
    std::vector<Handle<LoginRewardItem>> cells_;
};

} // namespace tarnvale
