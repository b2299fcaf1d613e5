#pragma once

#include "engine/scene/Layer.h"

namespace tarnvale {

/// Tells the player of trouble with the save, over whatever is on the screen, until its one button is pressed.
class SaveNotice : public engine::Layer {
public:
    SaveNotice(std::string_view message, std::string_view answer, std::function<void()> onAnswer);
};

} // namespace tarnvale
