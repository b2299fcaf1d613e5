/*
 * Edits text at its end while holding the input focus, which alone decides whether editing is on.
 * Committed text and the input method's unfinished composition are kept apart and joined only for
 * display. Changes pass through refresh, which redraws label and caret; announce refreshes before
 * it calls the handler.
 */
#include "engine/ui/TextField.h"

#include "engine/input/Input.h"
#include "engine/render/Font.h"
#include "engine/system/Utf8.h"
#include "engine/ui/Panel.h"

namespace engine {
namespace {

constexpr int kPlaceholderOpacity = 110;
constexpr float kCaretWidth = 2;
constexpr Seconds kCaretBlink = 0.5s;

bool isControl(char32_t character) {
    return character < 0x20 || (character >= 0x7f && character < 0xa0);
}

} // namespace

TextField::TextField(const TextStyle& style)
    : label_(add<Label>("", style)), caret_(add<Panel>(Size{kCaretWidth, style.fontSize})) {
    caret_->setFill(style.color);
    caret_->setAnchor({0, 0.5f});
    every(kCaretBlink, [this] { caret_->setVisible(isEditing() && !caret_->isVisible()); });
    // A second listener besides the widget's own: it notices touches outside the field, and
    // returns false so as not to claim them.
    listen({.began = [this](const Touch& touch) {
        if (!hits(touch.location))
            endEditing();
        return false;
    }});
    refresh();
}

void TextField::setText(std::string_view text) {
    std::u32string characters = utf8::decode(text);
    // Line breaks and tabs go too, keeping the field to one line. The limit then counts
    // characters, not bytes, so no UTF-8 sequence is cut in half.
    std::erase_if(characters, isControl);
    text_ = utf8::encode(characters.substr(0, maxLength_));
    refresh();
}

void TextField::setPlaceholder(std::string placeholder) {
    placeholder_ = std::move(placeholder);
    refresh();
}

bool TextField::isEditing() const {
    return Input::current().focus().get() == this;
}

void TextField::beginEditing() {
    if (isEditing())
        return;
    Input::current().setFocus(this);
    announce(Event::EditingBegan);
}

void TextField::endEditing() {
    if (!isEditing())
        return;
    // Focus goes first, so that the refresh in announce already finds editing over and can show
    // the placeholder. An unfinished composition is discarded.
    Input::current().setFocus(nullptr);
    composition_.clear();
    announce(Event::EditingEnded);
}

void TextField::insertText(std::string_view text) {
    // The inserted text takes the place of the composition, which would otherwise be shown behind
    // it.
    composition_.clear();
    setText(text_ + std::string(text));
    announce(Event::Changed);
}

void TextField::setComposition(std::string_view text) {
    composition_ = text;
    refresh();
}

void TextField::pressKey(EditKey key) {
    // While the input method is composing, the keys are its own.
    if (!composition_.empty())
        return;
    if (key == EditKey::Enter) {
        endEditing();
    } else if (!text_.empty()) {
        // Keys other than Enter delete the last character, whole even when it takes several bytes.
        setText(utf8::prefix(text_, utf8::length(text_) - 1));
        announce(Event::Changed);
    }
}

void TextField::refresh() {
    const std::string typed = text_ + composition_;
    const bool prompting = typed.empty() && !isEditing();
    Font::current().excuse(typed);

    TextStyle style = label_->style();
    style.maxWidth = contentSize().width;
    label_->setStyle(style);
    label_->setText(prompting ? placeholder_ : typed);
    label_->setOpacity(prompting ? kPlaceholderOpacity : 255);
    label_->setPosition(contentSize().centre());
    // Placed after the label has its text and position, since the caret stands at its right edge.
    caret_->setPosition({label_->boundsInParent().right() + kCaretWidth, label_->position().y});
    caret_->setVisible(isEditing());
}

void TextField::announce(Event event) {
    refresh();
    if (const auto handler = eventHandler_)
        handler(event);
}

} // namespace engine
