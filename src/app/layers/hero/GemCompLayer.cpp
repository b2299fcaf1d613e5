/*
 * Turns two or three chosen gems into the result of their recipe. The choice lives in circles_,
 * and result_ is derived from it by updateResult, which therefore has to follow every change to
 * the circles. A press on a gem shows its details and the release places it; compose pays, changes
 * the bag and clears the circles, in that order. The tiles are replaced whenever the grid is
 * rebuilt, so handles to them must be looked up again afterwards.
 */
#include "app/layers/hero/GemCompLayer.h"

#include "app/common/Currencies.h"
#include "app/common/NewbieGuideDetection.h"
#include "app/common/Screens.h"
#include "app/common/Shortage.h"
#include "app/common/TitleBgLayer.h"
#include "app/objects/hero/EquipUpLight.h"
#include "native/db/DCupTaskManager.h"

namespace tarnvale {
namespace {

constexpr std::string_view kLessonGem = "BS02001";
constexpr std::string_view kRarest = "BS10001";
constexpr int kTipZ = 900;
constexpr Color kDim{120, 120, 120};
constexpr Color kDark{0, 0, 0, 180};
constexpr float kLightScale = 0.6f;

} // namespace

void GemCompLayer::onCreate() {
    layout_ = loadLayout("resources/csb/GemCompLayer.csb");
    shieldTouches();
    main_ = layout_->require("mainbg");
    buildGrid();
    onTap(main_->require("compositeButton"), kButtonPress, [] { runningScene().add<GemCompStrLayer>(); });
    // The layout numbers its circles from 1 and circles_ counts from 0, hence the - 1 wherever the
    // array is used.
    for (int circle = 1; circle <= int(circles_.size()); ++circle)
        onTap(main_->require(fmt::format("citembg{}", circle)), kNoPress, [this, circle] {
            playSound(KSOUND::PUT);
            emptyCircle(circle);
        });
    const auto button = main_->require<Button>("compButton");
    offerToGuide("compButton", button);
    button->onClick([this] { compose(); });
    // With no gem chosen yet, this hides the result and its price and turns the compose button
    // off.
    updateResult();
    after(0.1s, [this] { NewbieGuideDetection(*this, GuideType::GemComposition); });
}

void GemCompLayer::refresh() {
    NewbieGuideDetection(*this, GuideType::GemCompose);
}

void GemCompLayer::buildGrid() {
    const auto track = main_->require("listScrollBarbg");
    tiles_ = buildGemGrid(*this, *main_->require<ScrollView>("ScrollView"), *track, *track->require("listScrollBar"));
    // A rebuild makes new tiles, so the guide has to be given the lesson gem's tile each time.
    for (const Handle<GemitemLayer>& tile : tiles_)
        if (tile->getId() == kLessonGem)
            offerToGuide("gem_", tile);
}

bool GemCompLayer::dragBegan(GemData& gem, const Touch& touch) {
    // Details left from an earlier press go first, so there is one popup at most.
    if (gemDetails)
        gemDetails->removeFromParent();
    gemDetails = addChild(create<GemDetailsLayer>(gem, touch.location), kTipZ);
    offerToGuide("gemDetails", gemDetails);
    return true;
}

void GemCompLayer::dragEnded(GemData& gem, const Touch&, GemitemLayer&) {
    if (gemDetails)
        gemDetails->removeFromParent();
    gemDetails = nullptr;
    // The release point is not looked at, so letting go anywhere counts as a tap. With all three
    // circles full the loop ends and the gem is not placed.
    for (int circle = 1; circle <= int(circles_.size()); ++circle)
        if (!circles_[std::size_t(circle) - 1])
            return place(circle, gem);
}

void GemCompLayer::place(int circle, GemData& gem) {
    // A gem goes into no more circles than there are of it.
    const auto inCircles = std::ranges::count(circles_, &gem);
    // With 2 of a gem owned, the second goes in because 2 - 1 = 1 is left, and a third is refused
    // because 2 - 2 = 0.
    if (inCircles == 0 || gem.getNum() - inCircles > 0) {
        circles_[std::size_t(circle) - 1] = &gem;
        const auto picture = main_->require<Sprite>(fmt::format("gemView{}", circle));
        picture->setPicture(gemPicture(gem.getId()));
        picture->setVisible(true);
    }
    updateResult();
}

void GemCompLayer::emptyCircle(int circle) {
    const auto picture = main_->require(fmt::format("gemView{}", circle));
    // The other gems keep their circles, so a gap can arise; the next tapped gem fills the first
    // one.
    if (picture->isVisible()) {
        picture->setVisible(false);
        circles_[std::size_t(circle) - 1] = nullptr;
    }
    updateResult();
}

void GemCompLayer::updateResult() {
    std::vector<std::string> ids;
    // Gaps are closed here: gems in circles 1 and 3 become ids[0] and ids[1], and the third id is
    // passed as empty. With fewer than two gems no recipe is looked up and the result is null.
    for (const GemData* gem : circles_)
        if (gem)
            ids.push_back(gem->getId());
    result_ = ids.size() >= 2 ? db().getGemCompResult(ids[0], ids[1], ids.size() > 2 ? ids[2] : "") : nullptr;

    const auto picture = main_->require<Sprite>("resultGemView");
    const auto name = main_->require<Label>("resultGemText");
    const auto costIcon = main_->require("resultExpenseView");
    const auto cost = main_->require<Label>("resultExpenseText");
    picture->setVisible(result_);
    costIcon->setVisible(result_);
    name->setText(result_ ? result_->getName() : "");
    cost->setText(result_ ? std::to_string(result_->getExpense()) : "");
    if (result_)
        picture->setPicture(gemPicture(result_->getId()));
    const auto button = main_->require<Button>("compButton");
    button->setAvailable(result_);
    for (const char* ring : {"outerCicle", "innerCicle"})
        main_->require(ring)->setColor(result_ ? kWhite : kDim);
}

void GemCompLayer::compose() {
    if (!result_)
        return;
    // Taken before the circles are cleared, since the updateResult at the end sets result_ to null
    // while the gem itself is needed until then.
    GemData& made = *result_;
    // Payment comes before any change. If it fails, no gem is used up and the circles stay filled,
    // so the player can come back and try again.
    if (!spend({Currency::Coins, made.getExpense()})) {
        ask(frame(), "当前余额不足，前往商城购买", [this] { frame().addLayer(makeScreen(kStoreLayer)); });
        return;
    }
    DCupTaskManager::getInstance().statistics(TaskEvent::GemComposed);
    // The rarest gem is reported twice, once as any composition and once under its own id.
    if (made.getId() == kRarest)
        DCupTaskManager::getInstance().statistics(TaskEvent::GemComposed, 1, kRarest);
    playSound(KSOUND::GEM);

    bool ranOut = false;
    Handle<GemitemLayer> madeTile;
    for (const Handle<GemitemLayer>& tile : tiles_) {
        // Takes one off for each circle that holds the gem, so a gem lying in two circles loses 2.
        for (const GemData* gem : circles_)
            if (gem && gem->getId() == tile->getId())
                tile->gemNumSub(1);
        if (tile->getNum() == 0) {
            db().removeGemToList(tile->gem());
            ranOut = true;
        }
        if (tile->getId() == made.getId())
            madeTile = tile;
    }
    // A gem already in the bag only counts up on its tile; a new one enters the bag with a count
    // of 1.
    if (madeTile) {
        madeTile->gemNumAdd(1);
    } else {
        db().addGemToList(made);
        made.setNum(1);
    }
    // The grid is rebuilt only when a kind of gem has come or gone. Otherwise the tiles already
    // show the new counts.
    if (!madeTile || ranOut)
        buildGrid();
    // Searched again because a rebuild replaces the tiles, and a gem new to the bag has had none
    // until now.
    for (const Handle<GemitemLayer>& tile : tiles_)
        if (tile->getId() == made.getId())
            madeTile = tile;
    const Vec2 target = madeTile ? madeTile->toScreen(madeTile->contentSize().centre()) : screenCentre();
    runningScene().add<EquipUpLight>(gemPicture(made.getId()), target, kLightScale, false);

    // Cleared only now, as the loop over the tiles reads the circles to know what to take away.
    for (int circle = 1; circle <= int(circles_.size()); ++circle) {
        main_->require(fmt::format("gemView{}", circle))->setVisible(false);
        circles_[std::size_t(circle) - 1] = nullptr;
    }
    updateResult();
    frame().resTitle->updateValue();
    frame().refresh();
}

void GemCompStrLayer::onCreate() {
    add<Layer>(kDark)->setContentSize(visibleSize());
    const auto layout = loadLayout("resources/csb/GemCompStrLayer.csb");
    // Returning true claims the touch for this layer.
    ListenerUtil::addListentrTouchOneByOne(*this, {.began = [](const Touch&) {
        playSound(KSOUND::BUTTONNORMAL);
        return true;
    }});
    onTap(layout->require("gemCompStrBg/closeSprite"), kButtonPress, [this] {
        playSound(KSOUND::BUTTONNORMAL);
        removeFromParent();
    });
}

} // namespace tarnvale
