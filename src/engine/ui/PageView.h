#pragma once

#include "engine/ui/ListView.h"

namespace engine {

/// Pages side by side, each as large as the view, that are swiped through one at a time.
class PageView : public ListView {
public:
    PageView() : ListView(Direction::Horizontal) {}

    /// The page, counted from 1, that is shown or being turned to.
    int page() const { return page_; }
    void turnTo(int page);
    void onTurn(std::function<void(int page)> handler) { turnHandler_ = std::move(handler); }

protected:
    void fling(float velocity) override;
    void turnWheel(float notches) override { turnTo(page_ + (notches < 0 ? 1 : -1)); }

private:
    int page_ = 1;
    std::function<void(int)> turnHandler_;
};

} // namespace engine
