// The offers and greetings that may pop up as the player comes home.
#pragma once

#include "app/common/Screens.h"

namespace tarnvale {

using PopupQueue = std::vector<ScreenId<LayerObj>>;

/// The popups that the player could be greeted with now. It uses up the greeting for a new day of his login run,
/// whether or not that is then shown.
PopupQueue queueEntryPopups();

/// The two at most whose turn it is, the lower first. A longer queue goes on from there at the next entry.
PopupQueue takeTurn(const PopupQueue& activitysList);

} // namespace tarnvale
