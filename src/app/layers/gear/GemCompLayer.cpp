/*
 * Lays gems from a scrolling grid in three circles and turns two or three of them into a new gem
 * for coins. Touches on a tile arrive through dragBegan() and dragEnded(), which fill a circle,
 * and taps on a circle empty it; both paths end in updateResult(), which looks up what the laid
 * gems make. compose() acts on the result_ left by that lookup, so the lookup has to follow each
 * change of the circles. Laying a gem changes no count: the numbers go down in compose(), once the
 * price is paid.
 */
#include "app/layers/gear/GemCompLayer.h"

#include "app/common/CommonUtil.h"
#include "app/common/Currencies.h"
#include "app/common/NewbieGuideDetection.h"
#include "app/common/Screens.h"
#include "app/common/TitleBgLayer.h"
#include "app/objects/gear/GearLights.h"
#include "native/db/DCupTaskManager.h"

namespace tarnvale {
namespace {

constexpr std::string_view kLessonGem = "BS02001";
constexpr std::string_view kRarestGem = "BS10001";
constexpr int kTooltipZ = 1001;
constexpr Color kDarkening = Color::hex(0x000000).withAlpha(180);

} // namespace

void GemCompLayer::onCreate() {
    layout_ = loadLayout("resources/csb/GemCompLayer.csb");
    const auto main = layout_->require("mainbg");
    // The layout counts its circles from 1 while the array counts from 0, so index 0 binds
    // citembg1 and gemView1.
    for (std::size_t index = 0; index < circles_.size(); ++index) {
        Circle& circle = circles_[index];
        circle.bg = main->require<ImageView>(fmt::format("citembg{}", index + 1));
        circle.view = circle.bg->require<Sprite>(fmt::format("gemView{}", index + 1));
        onTap(circle.bg, kNoPress, [this, index] {
            playSound(KSOUND::PUT);
            empty(index);
        });
    }
    resultView_ = main->require<Sprite>("resultGemView");
    resultText_ = main->require<Label>("resultGemText");
    expenseView_ = main->require<ImageView>("resultExpenseView");
    expenseText_ = main->require<Label>("resultExpenseText");
    compButton_ = main->require<Button>("compButton");
    outer_ = main->require<ImageView>("outerCicle");
    inner_ = main->require<ImageView>("innerCicle");
    offerToGuide("compButton", compButton_);
    compButton_->onClick([this] { compose(); });
    onTap(main->require("compositeButton"), kButtonPress, [] { runningScene().add<GemCompStrLayer>(); });
    rebuildGrid();
    updateResult();
    after(0.1s, [this] { NewbieGuideDetection(*this, GuideType::GemComposition); });
}

void GemCompLayer::updateValue() {
    rebuildGrid();
}

void GemCompLayer::refresh() {
    NewbieGuideDetection(*this, GuideType::GemCompose);
}

void GemCompLayer::rebuildGrid() {
    tiles_ = fillGemGrid(*this, *layout_->require<ScrollView>("ScrollView"), *layout_->require("listScrollBarbg"),
                         *layout_->require("listScrollBar"), *layout_->require("noGemText"), db().getGemList());
    // The name is cleared first, so that it doesn't keep a tile of the old grid when the new one
    // has no lesson gem.
    offerToGuide("gem_", nullptr);
    for (const Handle<GemitemLayer>& tile : tiles_)
        if (tile->getId() == kLessonGem)
            offerToGuide("gem_", tile);
}

bool GemCompLayer::dragBegan(GemData& gem, const Touch& touch) {
    if (gemDetails)
        gemDetails->removeFromParent();
    auto tooltip = create<GemDetailsLayer>();
    tooltip->setParams(gem, touch.location);
    gemDetails = addChild(std::move(tooltip), kTooltipZ);
    offerToGuide("gemDetails", gemDetails);
    return true;
}

void GemCompLayer::dragEnded(GemData& gem, const Touch&, GemitemLayer&) {
    if (gemDetails)
        gemDetails->removeFromParent();
    gemDetails = nullptr;
    // The first circle without a gem takes this one. With all three filled the touch lays nothing.
    for (std::size_t index = 0; index < circles_.size(); ++index)
        if (!circles_[index].gem)
            return place(index, gem);
}

void GemCompLayer::place(std::size_t index, GemData& gem) {
    // Circles share one GemData per kind of gem, so comparing addresses counts the copies already
    // laid. With 2 owned, the first goes in unchecked, the second passes as 2 - 1 = 1, and a third
    // is refused as 2 - 2 = 0.
    const auto laid = std::ranges::count_if(circles_, [&](const Circle& circle) { return circle.gem == &gem; });
    if (laid == 0 || gem.getNum() - laid > 0) {
        circles_[index].gem = &gem;
        circles_[index].view->setPicture(fmt::format("{}.png", gem.getId()));
        circles_[index].view->setVisible(true);
    }
    updateResult();
}

void GemCompLayer::empty(std::size_t index) {
    if (circles_[index].view->isVisible()) {
        circles_[index].view->setVisible(false);
        circles_[index].gem = nullptr;
    }
    updateResult();
}

void GemCompLayer::updateResult() {
    // The ids are gathered without gaps: gems in the first and third circles are looked up as
    // ids[0] and ids[1]. Fewer than two leave result_ null, which hides the result and its price
    // and disables the button.
    std::vector<std::string_view> ids;
    for (const Circle& circle : circles_)
        if (circle.gem)
            ids.push_back(circle.gem->getId());
    result_ = nullptr;
    if (ids.size() >= 2)
        result_ = db().getGemCompResult(ids[0], ids[1], ids.size() > 2 ? ids[2] : "");
    resultView_->setVisible(result_);
    expenseView_->setVisible(result_);
    resultText_->setText(result_ ? result_->getName() : "");
    expenseText_->setText(result_ ? std::to_string(result_->getExpense()) : "");
    if (result_)
        resultView_->setPicture(fmt::format("{}.png", result_->getId()));
    for (Widget* widget : {static_cast<Widget*>(compButton_.get()), static_cast<Widget*>(outer_.get()),
                           static_cast<Widget*>(inner_.get())}) {
        widget->setEnabled(result_);
        widget->setBright(result_);
    }
}

void GemCompLayer::compose() {
    if (!result_)
        return;
    GemData& result = *result_;
    TitleBgLayer& page = frame();
    // A failed payment returns before any count or circle has changed, so the same gems are still
    // laid afterwards. The question may outlast the page, hence the handle checked in its answer.
    if (!spend({Currency::Coins, result.getExpense()})) {
        ask(page, "当前余额不足，前往商城购买", [page = Handle(&page)] {
            if (page)
                page->addLayer(makeScreen(kStoreLayer));
        });
        return;
    }
    DCupTaskManager::getInstance().statistics(TaskEvent::GemComposed);
    if (result.getId() == kRarestGem)
        DCupTaskManager::getInstance().statistics(TaskEvent::GemComposed, 1, kRarestGem);
    playSound(KSOUND::GEM);

    bool ranOut = false;
    Handle<GemitemLayer> resultTile;
    // A gem laid in two circles loses two here, one for each circle. The same pass notes whether a
    // tile has reached zero and whether the result already has a tile.
    for (const Handle<GemitemLayer>& tile : tiles_) {
        for (const Circle& circle : circles_)
            if (circle.gem == &tile->gem())
                tile->gemNumSub(1);
        ranOut |= tile->getNum() == 0;
        if (&tile->gem() == &result)
            resultTile = tile;
    }
    if (resultTile) {
        resultTile->gemNumAdd(1);
    } else {
        db().addGemToList(result);
        result.setNum(1);
    }
    // The grid is rebuilt only when a tile ran out or the result had none; otherwise the tiles
    // have been updated in place.
    if (ranOut || !resultTile)
        rebuildGrid();
    // A rebuild replaces tiles_, so the result's tile is searched for again before the light is
    // sent to its centre.
    for (const Handle<GemitemLayer>& tile : tiles_)
        if (&tile->gem() == &result)
            resultTile = tile;
    if (resultTile)
        runningScene().add<GemCompLight>(result.getId(), resultTile->toScreen(resultTile->contentSize().centre()));

    // The circles are emptied before updateResult(), which then sets result_ to null, so another
    // tap on the button spends nothing until new gems are laid.
    for (Circle& circle : circles_) {
        circle.gem = nullptr;
        circle.view->setVisible(false);
    }
    updateResult();
    page.resTitle->updateValue();
    page.refresh();
}

// The rules.

GemCompStrLayer::GemCompStrLayer() : Layer(kDarkening) {}

void GemCompStrLayer::onCreate() {
    setContentSize(visibleSize());
    const auto layout = add<Layout>("resources/csb/GemCompStrLayer.csb");
    // The layer claims each touch that reaches it and swallows it, so the page underneath doesn't
    // react while the rules are open.
    listen({.began =
                [](const Touch&) {
                    playSound(KSOUND::BUTTONNORMAL);
                    return true;
                },
            .swallow = true});
    onTap(layout->require("gemCompStrBg")->require("closeSprite"), kButtonPress, [this] {
        playSound(KSOUND::BUTTONNORMAL);
        removeFromParent();
    });
}

} // namespace tarnvale
