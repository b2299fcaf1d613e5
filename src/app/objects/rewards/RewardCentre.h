// The reward centre as its pages see it, and what its pages share.
#pragma once

#include "app/common/GuideHost.h"
#include "app/common/Ui.h"

namespace tarnvale {

/// The overlay that holds the pages; it lies on the hub.
class RewardCentre {
public:
    /// Shows or hides the badge of a page's tab.
    virtual void sowInter(int page, bool shown) = 0;
    /// Lets the hub's guide go on, and closes the centre.
    virtual void closeAll() = 0;
    /// Lets the guide point at the centre's close button.
    virtual void guidText() = 0;
    /// What the centre lies on: the hub, or the scene.
    virtual Node& host() = 0;
    /// A page has granted something: the hub's resource bar and every page, with its badge, show the save anew.
    virtual void granted() = 0;

protected:
    ~RewardCentre() = default;
};

/// A page of the centre, given its number.
class RewardPage : public Node, public GuideHost {
public:
    RewardPage(RewardCentre& centre, int page) : centre_(centre), page_(page) {}

    /// Shows anew what a grant on another page may have changed, as a level reached by the calendar's experience.
    virtual void redraw() {}

protected:
    RewardCentre& centre_;
    int page_;
};

/// The pages, by the module names of the centre's table; null for a name that is no page.
std::unique_ptr<RewardPage> createRewardPage(std::string_view className, RewardCentre& centre, int page);
/// Starts decoding the pictures of the layouts that the page builds, for a centre that asks for all its pages' at once.
void prefetchRewardPage(std::string_view className);

/// How a reward stands, and how its button shows it.
enum class ClaimState { Locked, Claimable, Claimed };

/// Enabled with its press effect while claimable; dim once claimed; grey while locked.
void showClaimState(Button& button, ClaimState state);

/// Fireworks over the running scene, for a gift.
void celebrate();

} // namespace tarnvale
