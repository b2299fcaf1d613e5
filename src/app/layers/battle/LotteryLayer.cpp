/*
 * Lets the player open chests after a won battle, then reveals the rest and leads on to the next
 * screen. The contents are drawn once in onCreate, so a touch chooses among fixed prizes. A touch
 * goes through touchChest and open to shown, which calls openAllBox when the player's picks are
 * done; that pays them and sets revealed_. From then on a tap on the layer closes it, or the
 * take-all charges silver, gives the remaining ordinary chests and closes after a pause. The flags
 * isOk, generalPut, vipPut, revealed_, isClose and closed_ guard these steps against being
 * repeated or taken too early.
 */
#include "app/layers/battle/LotteryLayer.h"

#include "app/common/AppState.h"
#include "app/common/CommonUtil.h"
#include "app/common/Currencies.h"
#include "app/common/Purchases.h"
#include "app/common/Shortage.h"
#include "app/layers/battle/ResultParts.h"
#include "app/layers/battle/UpgradeLayer.h"
#include "app/layers/battle/WinLayer.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace tarnvale {
namespace {

constexpr Color kBackdrop{0, 0, 0, 200};
// Counted from the start of the opening animation, after which the icon and label appear.
constexpr Seconds kContentDelay = 0.65s;
constexpr int kOpeningLastFrame = 55;
// After the take-all the two chests bought stay in sight, stamped, while a toast names what they gave.
constexpr Seconds kBoughtShown = 2s;

std::string boxName(int chest) {
    return "box" + std::to_string(chest + 1);
}

} // namespace

LotteryLayer::LotteryLayer(Amount exp, bool levelledUp, Handle<DCombatManagerNode> battle, bool doubledExp)
    : LayerObj(kBackdrop), exp(exp), off(levelledUp), doubledExp_(doubledExp), object(std::move(battle)) {}

void LotteryLayer::onCreate() {
    reseedFromClock();
    // The draw must come before prefetch, which reads the drawn items to learn which pictures to
    // load.
    boxDataList = putDataToBox(tables(), Random::current());
    prefetch();
    const auto layout = loadLayout("resources/csb/LotteryLayer.csb");
    layout->require("bg")->run(act::forever(act::rotateBy(10s, 360)));
    prompt_ = layout->require("prompt");
    prompt_->setVisible(false);
    allButton_ = layout->require<Button>("allButton");
    allButton_->setVisible(false);
    for (int chest = 0; chest <= kVipChest; ++chest) {
        Box& box = boxes_[std::size_t(chest)];
        box.node = layout->require(boxName(chest));
        box.chest =
            box.node->add<Layout>(chest == kVipChest ? "resources/csb/VIPBox.csb" : "resources/csb/GeneralBox.csb");
        for (const char* part : {"icon", "label", "received"})
            box.node->require(part)->setVisible(false);
        // The chests start at no size, and popIn later scales them up one by one.
        box.node->setScale(0);
    }
    spriteVip = boxes_[kVipChest].node->require("badge");

    // One chest after another, then the prompt.
    std::vector<Action> timed;
    // Each pop takes 0.3s + 0.1s, the same as the delay after it, so one chest has settled when
    // the next begins. With four chests they start at 0, 0.4, 0.8 and 1.2 seconds, and the prompt
    // comes at 1.6.
    for (std::size_t chest = 0; chest < boxes_.size(); ++chest) {
        timed.push_back(act::call([this, chest] { popIn(chest); }));
        timed.push_back(act::delay(0.4s));
    }
    timed.push_back(act::call([this] {
        prompt_->setVisible(true);
        prompt_->run(act::forever(act::sequence({act::scaleTo(0.3s, 1.1f), act::delay(0.3s), act::scaleTo(0.3s, 1)})));
        // From here open does its work; before this it returns at once.
        isOk = true;
    }));
    run(act::sequence(std::move(timed)));

    for (int chest = 0; chest <= kVipChest; ++chest) {
        const Box& box = boxes_[std::size_t(chest)];
        if (const ChestItemRow* item = boxDataList[std::size_t(chest)].item) {
            box.node->require<Sprite>("icon")->setPicture(chestIcon(*item));
            box.node->require<Label>("label")->setText(chestLabel(*item));
        }
    }
    initEvent();
    initBtn();
}

void LotteryLayer::prefetch() const {
    for (const char* file : {"resources/csb/GeneralBox.csb", "resources/csb/VIPBox.csb"})
        Layout::prefetch(file);
    std::vector<std::string> icons;
    for (const auto& box : boxDataList)
        if (box.item)
            icons.push_back(chestIcon(*box.item));
    prefetchPictures(icons);
}

void LotteryLayer::popIn(std::size_t chest) {
    boxes_[chest].node->run(act::sequence({act::scaleTo(0.3s, 1.1f), act::scaleTo(0.1s, 1)}));
}

void LotteryLayer::initEvent() {
    for (int chest = 0; chest <= kVipChest; ++chest)
        ListenerUtil::addListentrTouchOneByOne(
            *boxes_[std::size_t(chest)].node,
            {.began = claimTouch, .ended = [this, chest](const Touch&) { touchChest(chest); }}, true, kButtonPress);
    // The layer's own listener does nothing until the reveal, so a stray tap can't skip the choice
    // and lose the prize.
    ListenerUtil::addListentrTouchOneByOne(*this, {.began = claimTouch, .ended = [this](const Touch&) {
                                                       if (revealed_)
                                                           close();
                                                   }});
}

void LotteryLayer::initBtn() {
    onResultButton(*allButton_, [this] { hint(); });
}

void LotteryLayer::touchChest(int chest) {
    if (closed_)
        return;
    if (chest == kVipChest) {
        if (!isVip())
            return CommonUtil::showText("VIP专属箱子，成为VIP才能领取", *this);
        // The VIP's chest has its own flag, so opening it leaves the ordinary pick free, and the
        // other way round.
        if (vipPut)
            return;
        playSound(KSOUND::GEM);
        if (isOk)
            open(chest, true);
        return;
    }
    // generalPut is set for the whole ordinary group: after one is opened, touching another can at
    // most show the price of the take-all, and that not before the reveal or after the purchase.
    if (generalPut) {
        // Once the pick is shown, the chests left are the take-all's.
        if (revealed_ && !isClose && chest != *selectBox)
            CommonUtil::showText(fmt::format("花费{}元宝领取全部，即可获得其余宝箱", kTakeAllPrice), *this);
        return;
    }
    playSound(KSOUND::GEM);
    // A touch before isOk moves the selection but opens nothing and leaves generalPut unset, so
    // the player may still choose another chest. The last one touched, which is the one opened, is
    // what selectBox holds.
    selectBox = chest;
    if (isOk)
        open(chest, true);
}

void LotteryLayer::open(int chest, bool picked) {
    Box& box = boxes_[std::size_t(chest)];
    if (!isOk || box.opened)
        return;
    // Both flags are set before the animation, so touches during the 0.65 seconds until shown
    // can't open the chest again.
    box.opened = true;
    (chest == kVipChest ? vipPut : generalPut) = true;
    box.chest->play(0, kOpeningLastFrame);
    after(kContentDelay, [this, chest, picked] { shown(chest, picked); });
}

void LotteryLayer::shown(int chest, bool picked) {
    const Box& box = boxes_[std::size_t(chest)];
    for (const char* part : {"icon", "label"})
        box.node->require(part)->setVisible(true);
    // The stamp marks chests the player receives; those opened merely to show their contents go
    // without it.
    box.node->require("received")->setVisible(picked);
    // Chests opened by openAllBox arrive here unpicked and stop, so the reveal doesn't call itself
    // again.
    if (!picked)
        return;
    // A VIP who picks an ordinary chest first has the VIP's chest opened for him, and its own
    // shown then starts the reveal. If he opened the VIP's chest first, the reveal waits for the
    // ordinary pick.
    if (chest != kVipChest) {
        if (isVip() && !vipPut)
            open(kVipChest, true);
        else
            openAllBox();
    } else if (generalPut) {
        openAllBox();
    }
}

void LotteryLayer::openAllBox() {
    // When both picks are opened in quick succession, each delayed shown can lead here. The first
    // pays, and the second must not pay again.
    if (revealed_)
        return;
    revealed_ = true;
    if (spriteVip)
        spriteVip->removeFromParent();
    // selectBox has a value on each path to this line, because generalPut is set after touchChest
    // has stored the choice.
    getBoxAward(boxDataList[std::size_t(*selectBox)]);
    if (isVip())
        getBoxAward(boxDataList[kVipChest]);
    for (int chest = 0; chest < kOrdinaryChests; ++chest)
        if (chest != *selectBox)
            open(chest, false);
    // For a player without VIP this shows what the chest held, unstamped and unpaid.
    if (!vipPut)
        open(kVipChest, false);
    prompt_->stopAllActions();
    prompt_->setVisible(false);
    allButton_->setVisible(true);
    allButton_->parent()->require("continue")->setVisible(true);
}

void LotteryLayer::hint() {
    const bool buyAtOnce = isOpenOff(Switch::ShortageMode) == 2;
    if (!isVip()) {
        if (buyAtOnce)
            ask(*this, "你还不是VIP,因此不能获取VIP专属箱子,是否购买VIP？", [] { directByRMB(Product::Vip); });
        else
            ask(*this, "你还不是VIP(不能获取VIP专属箱子),需要前往商城购买", [this] { buyVip(); });
        return;
    }
    if (player().getSilver() >= kTakeAllPrice)
        ask(*this, "是否花费30元宝领取所有！", [this] { getAllAward(); });
    else if (buyAtOnce)
        ask(*this, getShowText(Currency::Silver, kTakeAllPrice), [] { directByRMB(kTakeAllPrice); });
    else
        ask(*this, "当前元宝不足，需要前往商城购买!");
}

void LotteryLayer::buyVip() {
    ask(*this, "是否继续花费30元宝领取所有物品？", [this] {
        if (player().getSilver() >= kTakeAllPrice)
            getAllAward();
        else
            ask(*this, "当前元宝不足，需要前往商城购买!");
    });
}

void LotteryLayer::getAllAward() {
    // The flags are tested before consumption, so a second confirmation isn't charged. A failed
    // charge leaves isClose unset, and the player can try again.
    if (isClose || closed_ || !consumption(Currency::Silver, kTakeAllPrice, "getAllAward"))
        return;
    isClose = true;
    std::vector<std::string> gains;
    // The loop leaves out the chest picked, already paid in openAllBox, and stops short of the
    // VIP's, which the take-all doesn't include.
    for (int chest = 0; chest < kOrdinaryChests; ++chest) {
        if (chest == *selectBox)
            continue;
        const ChestContent& content = boxDataList[std::size_t(chest)];
        getBoxAward(content);
        boxes_[std::size_t(chest)].node->require("received")->setVisible(true);
        if (content.item)
            gains.push_back(chestLabel(*content.item));
    }
    allButton_->setVisible(false);
    CommonUtil::showText(fmt::format("获得{}", fmt::join(gains, "、")), *this);
    // The player may tap the layer away during these two seconds; closed_ then makes this later
    // call do nothing.
    after(kBoughtShown, [this] { close(); });
}

void LotteryLayer::close() {
    if (closed_)
        return;
    closed_ = true;
    if (off)
        parent()->addChild(create<UpgradeLayer>(exp, object, doubledExp_), kResultZ);
    else
        parent()->addChild(create<WinLayer>(object, doubledExp_), kResultZ);
    // The next screen is added before this one goes, so the scene behind isn't bared between them.
    after(0.1s, [this] { removeFromParent(); });
}

} // namespace tarnvale
