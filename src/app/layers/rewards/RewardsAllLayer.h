#pragma once

#include "app/common/Hub.h"
#include "app/common/LayerObj.h"
#include "app/objects/rewards/RewardAllItem.h"
#include "app/objects/rewards/RewardCentre.h"

namespace tarnvale {

/// The reward centre: a tab for each of its pages, all of which are built as it opens.
class RewardsAllLayer : public LayerObj, public RewardCentre {
public:
    void sowInter(int page, bool shown) override;
    void closeAll() override;
    void guidText() override;
    Node& host() override { return *parent(); }

    void clearCheck(int page);
    void enterAnim(int page);
    void exitAnim(int page);

protected:
    void onCreate() override;
    void onEnter() override;
    void onExit() override;

private:
    void select(int page);
    /// A dot at the top or the foot of the tabs tells of a tab with something to claim that is scrolled out of sight.
    void showHiddenDots();

    Handle<Hub> hub_;
    Handle<Node> close_;
    Handle<ListView> list_;
    Handle<Node> dotsAbove_;
    Handle<Node> dotsBelow_;
    Vec2 slot_;
    Vec2 hidden_;
    std::map<int, Handle<RewardAllItem>> tabs_;
    std::map<int, Handle<RewardPage>> pages_;
};

} // namespace tarnvale
