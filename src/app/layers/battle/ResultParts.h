// What the screens that end a battle are made of: the hero's pose, the growing panel, the buttons and the rewards.
#pragma once

#include "app/common/Ui.h"
#include "engine/animation/Skeleton.h"

#include <map>

namespace tarnvale {

/// How the screens over a battle stand above it.
inline constexpr int kResultZ = 1500;
/// Where a screen's layout stands within it.
inline constexpr int kPanelZ = 50;

/// The hero's figure at one and a half times his size in place of `placeholder`, which is hidden. He plays
/// `animation` `passes` times and then stands in its last pose.
Handle<Skeleton> placeHero(Node& placeholder, std::string_view animation, int passes, Vec2 offset = {});

/// Centres `panel` on the screen and grows it from a tenth of its size in half a second; then calls `grown`.
void popIn(Node& panel, std::function<void()> grown);

/// Touching the button sounds, it swells while pressed, and `action` runs when the touch ends on it.
void onResultButton(Button& button, std::function<void()> action);

/// One reward: its picture at three-quarter size in the item frame, with the count at its top right if there is one.
std::unique_ptr<Node> rewardCell(std::string_view picture, std::optional<Amount> count);
/// Starts decoding the pictures of the rewards that `fillRewards` shows, for a screen that knows them before it builds
/// its layout: they then decode beside the layout's own.
void prefetchRewards(const std::map<std::string, Amount>& gems, const std::vector<std::string>& equipment = {});
/// Empties `list` and shows the gems, then each piece of equipment that has an id.
void fillRewards(ListView& list, const std::map<std::string, Amount>& gems,
                 const std::vector<std::string>& equipment = {});

} // namespace tarnvale
