#pragma once

#include "app/common/LayerObj.h"

namespace tarnvale {

/// A modal box over the whole screen. `CommonUtil` makes the usual ones.
class Dialog : public LayerObj {
public:
    static constexpr int kZ = 500;

    explicit Dialog(std::string_view layoutFile);

    Handle<Layout> layout;
    Handle<Node> ok;
    Handle<Node> close;

    /// Makes the nodes at these paths its two buttons.
    void setButtons(std::string_view okPath, std::string_view closePath);
};

} // namespace tarnvale
