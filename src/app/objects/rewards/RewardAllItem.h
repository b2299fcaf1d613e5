#pragma once

#include "app/configs/Store.h"
#include "app/objects/rewards/RewardCentre.h"

namespace tarnvale {

/// The layout of a tab.
inline constexpr std::string_view kTabLayout = "resources/csb/RewardAllItemNode.csb";

/// A tab of the reward centre: the page's icon, its badge, and the highlight while it is chosen.
class RewardAllItem : public Widget {
public:
    static constexpr Size kSize{180, 165};
    /// A drag along the list that goes further is a scroll.
    static constexpr float kScrollSlop = 50;

    RewardAllItem(int page, const RewardPageRow& row, std::function<void(int page)> select);

    bool isSelected() const { return selected_; }
    void setSelected(bool selected);
    void showInter(bool shown);
    bool showsInter() const;

protected:
    void onCreate() override;

private:
    int page_;
    const RewardPageRow& row_;
    std::function<void(int)> select_;
    Handle<Layout> layout_;
    bool selected_ = false;
    float startY_ = 0;
    float lastY_ = 0;
    bool moved_ = false;
};

} // namespace tarnvale
