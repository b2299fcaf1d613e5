#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// A box whose mark a tap sets or clears.
class CheckBox : public Widget {
public:
    /// Without a `disabled` picture, a box that is not bright turns grey; with one, that picture stands for the whole
    /// box, and a mark it may hold is not drawn until the box is bright again.
    CheckBox(std::string_view box, std::string_view mark, std::string_view disabled = {});

    bool isSelected() const { return mark_->isVisible(); }
    /// Does not call the handler.
    void setSelected(bool selected) { mark_->setVisible(selected); }
    void onChange(std::function<void(bool selected)> handler) { changeHandler_ = std::move(handler); }

protected:
    void activate() override;
    void updateLook() override;
    void onResize() override;

private:
    Picture box_;
    Picture disabled_;
    Handle<Sprite> mark_;
    std::function<void(bool)> changeHandler_;
};

} // namespace engine
