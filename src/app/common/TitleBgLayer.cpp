/*
 * Keeps a stack of pages inside one frame and hands control back to the hub when the last is
 * closed. Pushing hides and deafens the page beneath; popping saves and removes the top one, then
 * shows and redraws the next that still stands. An empty stack makes the callers of `pop` close
 * the frame. The buttons and a page's own `back` share that path, but only the buttons also
 * restore the hub's figures and music.
 */
#include "app/common/TitleBgLayer.h"

#include "app/common/AppState.h"
#include "app/common/NewbieGuideDetection.h"
#include "app/common/Screens.h"
#include "engine/render/TextureCache.h"

namespace tarnvale {
namespace {

constexpr int kFrameZ = 10;
constexpr int kControlsZ = 200;
constexpr int kFirstPageTag = 100;
constexpr std::string_view kBackground = "resources/UI/UI_background.png";

// A page can be alive and yet have left the frame, so both the handle and the parent are checked.
bool stands(const Handle<LayerObj>& page) {
    return page && page->parent();
}

// A hidden node still hears touches, and a tap on a page must not spend money on the one beneath.
void setOnTop(LayerObj& page, bool onTop) {
    page.setVisible(onTop);
    page.setDeaf(!onTop);
}

} // namespace

Handle<TitleBgLayer> TitleBgLayer::open(Node& parent, std::unique_ptr<LayerObj> page) {
    auto frame = parent.add<TitleBgLayer>();
    frame->addLayer(std::move(page));
    for (const GuideType hook : {GuideType::Frame, GuideType::FrameHome})
        offerClosingStep(*frame, hook);
    return frame;
}

void TitleBgLayer::prefetch() {
    TextureCache::current().prefetch(kBackground);
}

void TitleBgLayer::onCreate() {
    setName("TitleBgLayer");
    setTag(kTag);
    app().enterMainScene = false;

    loadOpaquePicture(kBackground);
    loadLayout("resources/csb/TitleBgLayer.csb");
    const auto controls = loadLayout("resources/csb/TitleBgControls.csb");
    controls->setZ(kControlsZ);
    resTitle = addChild(create<ResTitleLayer>(), kControlsZ);
    shieldTouches();

    const auto backButton = controls->require<Button>("backButton");
    const auto gohomeButton = controls->require<Button>("gohomeButton");
    backButton->onClick([this] { onBackButton(); });
    gohomeButton->onClick([this] { onHomeButton(); });
    offerToGuide("backButton", backButton);
    offerToGuide("gohomeButton", gohomeButton);
    resTitle->updateValue();
}

void TitleBgLayer::onEnter() {
    setZ(kFrameZ);
}

bool TitleBgLayer::addLayer(std::unique_ptr<LayerObj> page) {
    // A null page is what `makeScreen` gives for a screen that is not registered. Refusing it
    // before anything changes leaves the current page visible and touchable.
    if (!page || (!page->name().empty() && childByName(page->name())))
        return false;
    if (!pages_.empty() && stands(pages_.back()))
        setOnTop(*pages_.back(), false);
    // Tags follow the height of the stack: the first page gets 100, the second 101. A place whose
    // page has left by itself still counts.
    page->setTag(kFirstPageTag + int(pages_.size()));
    page->setPosition({});
    // The page may push or pop as it enters, so it is on the stack first.
    pages_.emplace_back(page.get());
    addChild(std::move(page));
    return true;
}

void TitleBgLayer::removeCurrent() {
    if (pages_.empty())
        return;
    // The page comes off the stack before it leaves the scene, so whatever calls the frame during
    // the removal finds the stack already without it.
    const Handle<LayerObj> page = pages_.back();
    pages_.pop_back();
    if (page)
        page->removeFromParent();
}

bool TitleBgLayer::pop() {
    app().saodangflag = true;
    // Saving comes before the removal, while the page still exists. One that has removed itself is
    // not asked to save; only its empty place is dropped.
    if (!pages_.empty() && stands(pages_.back()))
        pages_.back()->saveValue();
    removeCurrent();

    // Passing over the pages that have left by themselves keeps those beneath them within reach.
    while (!pages_.empty() && !stands(pages_.back()))
        pages_.pop_back();
    if (pages_.empty())
        return false;
    setOnTop(*pages_.back(), true);
    // The page was hidden while others lay over it, so it is redrawn to show what they changed.
    pages_.back()->updateValue();
    return true;
}

void TitleBgLayer::back() {
    // Without a parent the frame has already been closed, and a late call from a page must not
    // close it twice.
    if (parent() && !pop())
        close();
}

void TitleBgLayer::onBackButton() {
    playSound(KSOUND::BACK);
    if (!pop())
        closeByButton();
}

void TitleBgLayer::onHomeButton() {
    app().saodangflag = true;
    // Only the top page is asked to save; those beneath leave with the frame without that call.
    if (!pages_.empty() && stands(pages_.back()))
        pages_.back()->saveValue();
    app().enterMainScene = true;
    closeByButton();
    playSound(KSOUND::BACK);
}

void TitleBgLayer::close() {
    // A hub that is the parent is still there under the frame and only needs redrawing. With any
    // other parent the way home is a change of scene.
    if (const auto home = hub()) {
        home->resTitle->updateValue();
        home->refresh();
        home->updateValue();
    } else {
        goToHub();
    }
    removeFromParent();
}

void TitleBgLayer::closeByButton() {
    // The hub is fetched first because `close` takes the frame from its parent, after which
    // `hub()` would find nothing. What follows uses no member of the frame.
    const auto home = hub();
    close();
    if (home) {
        home->addHero();
        home->soldierOff ? home->addSoldier() : home->fistCreateSoldier();
    }
    app().enterMainScene = true;
    playMusic(KMUNSIC::KHOME);
}

void TitleBgLayer::refresh(GuideHook hook) {
    NewbieGuideDetection(*this, hook == GuideHook::Home ? GuideType::FrameHome : GuideType::Frame);
}

Handle<Hub> TitleBgLayer::hub() const {
    // Only the direct parent counts: a frame placed deeper inside the hub would be treated as
    // having none.
    return Handle(parent()).as<Hub>();
}

} // namespace tarnvale
