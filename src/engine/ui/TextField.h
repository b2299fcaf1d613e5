#pragma once

#include "engine/input/TextReceiver.h"
#include "engine/scene/Label.h"
#include "engine/ui/Widget.h"

namespace engine {

/// One centred line that the player types, through the system's input method. A tap on it starts the editing; Enter
/// or a tap elsewhere ends it.
class TextField : public Widget, public TextReceiver {
public:
    enum class Event { EditingBegan, Changed, EditingEnded };

    explicit TextField(const TextStyle& style = {});

    const std::string& text() const { return text_; }
    /// Does not call the handler.
    void setText(std::string_view text);
    void setPlaceholder(std::string placeholder);
    /// In characters.
    void setMaxLength(std::size_t length) { maxLength_ = length; }
    void onEvent(std::function<void(Event)> handler) { eventHandler_ = std::move(handler); }

    bool isEditing() const;
    void beginEditing();
    void endEditing();

    void insertText(std::string_view text) override;
    void setComposition(std::string_view text) override;
    void pressKey(EditKey key) override;
    Rect editingArea() const override { return boundsOnScreen(); }

protected:
    void activate() override { beginEditing(); }
    void onResize() override { refresh(); }

private:
    void refresh();
    void announce(Event event);

    std::string text_;
    std::string composition_;
    std::string placeholder_;
    std::size_t maxLength_ = 256;
    Handle<Label> label_;
    Handle<Widget> caret_;
    std::function<void(Event)> eventHandler_;
};

} // namespace engine
