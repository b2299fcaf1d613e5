#pragma once

#include "app/common/Hub.h"
#include "app/common/LayerObj.h"
#include "app/common/ResTitleLayer.h"

namespace tarnvale {

/// The frame around every full page: the background, the back and home buttons, the resource bar, and a stack of
/// pages of which only the top one is seen and touched. When it closes it returns to the hub.
class TitleBgLayer : public LayerObj {
public:
    static constexpr int kTag = 1001;

    /// Which of its buttons the guide may point at next.
    enum class GuideHook { Usual, Home };

    /// Adds a new frame to `parent`, with `page` in it.
    static Handle<TitleBgLayer> open(Node& parent, std::unique_ptr<LayerObj> page);
    /// Starts reading the background that every frame stands on, for the hub to call while the player looks at it:
    /// the first page then need not wait for it.
    static void prefetch();

    Handle<ResTitleLayer> resTitle;

    /// Pushes a page. One that has a name is refused while the frame holds another of that name.
    bool addLayer(std::unique_ptr<LayerObj> page);
    /// Pops the top page, for a page that closes itself.
    void back();
    /// Removes the top page without telling it, or showing the one beneath.
    void removeCurrent();
    /// Lets the guide put up its next step.
    void refresh(GuideHook hook = GuideHook::Usual);

protected:
    void onCreate() override;
    void onEnter() override;

private:
    /// Returns whether a page is left.
    bool pop();
    void onBackButton();
    void onHomeButton();
    /// Gives the hub its turn again, or leaves for it.
    void close();
    /// The same after the player has pressed a button, with the hub's figures and music.
    void closeByButton();
    Handle<Hub> hub() const;

    /// A page that has removed itself leaves its place empty until the next pop.
    std::vector<Handle<LayerObj>> pages_;
};

} // namespace tarnvale
