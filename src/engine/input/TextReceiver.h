#pragma once

#include "engine/system/Geometry.h"

#include <string_view>

namespace engine {

enum class EditKey { Backspace, Enter };

/// Something that the player can type into.
class TextReceiver {
public:
    virtual void insertText(std::string_view text) = 0;
    /// What the system's input method has put together so far; it is not yet part of the text.
    virtual void setComposition(std::string_view text) = 0;
    virtual void pressKey(EditKey key) = 0;
    /// The place on the screen that the input method should keep its candidates near.
    virtual Rect editingArea() const = 0;

protected:
    ~TextReceiver() = default;
};

} // namespace engine
