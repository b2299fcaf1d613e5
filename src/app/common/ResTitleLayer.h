#pragma once

#include "app/common/Ui.h"

namespace tarnvale {

/// The resource bar across the top of the hub and of every page: vitality, coins, silver and provender, each with a
/// "+" that leads to more of it.
class ResTitleLayer : public Layer {
public:
    /// The silver's field, for reward icons to fly to.
    Handle<Node> silverbg;

    /// Redraws it from the player record. Whoever changes one of the four calls this.
    void updateValue();

protected:
    void onCreate() override;

private:
    void showGauge(std::string_view resource, const std::string& text, Amount held, Amount full);

    Handle<Layout> layout_;
};

} // namespace tarnvale
