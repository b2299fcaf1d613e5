#pragma once

#include "app/common/Dialog.h"

namespace tarnvale {

/// Tells the player, in front of everything else, of trouble with his save. It needs no save itself.
class SaveNotice : public Dialog {
public:
    /// `answer` is written on its one button, which removes it.
    SaveNotice(std::string_view message, std::string_view answer, std::function<void()> onAnswer);
};

} // namespace tarnvale
