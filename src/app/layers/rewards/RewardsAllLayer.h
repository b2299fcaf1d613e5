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

    Handle<Hub> hub_;
    Handle<Node> close_;
    Vec2 slot_;
    Vec2 hidden_;
    std::map<int, Handle<RewardAllItem>> tabs_;
    std::map<int, Handle<RewardPage>> pages_;
};

} // namespace tarnvale
