/*
 * Runs the paid offers and the first-recharge reward. The shortage mode picks the way: 1 makes
 * sendToShop open the shop, 2 makes sell buy at once, and with another value sell asks first. A
 * lucky bag tries sendToShop and falls back to sell, while the daily surprise goes straight to
 * sell. The first-recharge and daily pages read their state from the preferences whenever they are
 * drawn or tapped.
 */
#include "app/objects/rewards/Offers.h"

#include "app/common/AppState.h"
#include "app/common/CommonUtil.h"
#include "app/common/Currencies.h"
#include "app/common/Screens.h"
#include "app/common/TitleBgLayer.h"
#include "native/platform/DCommon.h"

namespace tarnvale {
namespace {

constexpr int kShopZ = 10;
constexpr std::string_view kIosPlatform = "APPSTORE";

constexpr int kBuyAtOnce = 2;
constexpr int kOfferTheShop = 1;

} // namespace

void sell(const Offer& offer, std::function<void()> started, std::function<void()> answered) {
    // Holds the product and both callbacks by value, since the question may be answered after sell
    // has returned.
    const auto buy = [product = offer.product, started = std::move(started), answered = std::move(answered)] {
        directByRMB(product, answered);
        if (started)
            started();
    };
    if (isOpenOff(Switch::ShortageMode) == kBuyAtOnce)
        buy();
    else
        ask(runningScene(), std::string(offer.question), buy);
}

void openShopFrame(Node& host, int z) {
    const auto frame = host.addChild(create<TitleBgLayer>(), z);
    frame->setPosition({0, 0});
    frame->addLayer(makeScreen(kStoreLayer));
}

bool sendToShop(Node& host, int z) {
    if (isOpenOff(Switch::ShortageMode) != kOfferTheShop)
        return false;
    openShopFrame(host, z);
    return true;
}

void FirstPayNode::onCreate() {
    prefetchPrizes(kFirstPayPrizes);
    const auto layout = add<Layout>("resources/csb/FirstPayNode.csb");
    layout->play(0, 30, Layout::Repeat::Loop);
    const auto background = layout->require("bg");
    if (DCommon::getPlatForm() == kIosPlatform)
        background->require<Sprite>("shouchongtext")->setPicture("shouchong_ios.png");
    showPrizes(*background->require("prizes"), kFirstPayPrizes);
    button_ = background->require<Sprite>("lingqu");
    show();
    // Qualified, because the member onTap hides the free function of the same name inside the
    // class.
    tarnvale::onTap(button_, kButtonPress, [this] { onTap(); });
}

void FirstPayNode::show() {
    const auto state = FirstPayReward(prefs().getInteger(FIRSTPAYNODEFLAG));
    centre_.sowInter(page_, state == FirstPayReward::Ready);
    button_->setPicture(state == FirstPayReward::Ready     ? "lingqu.png"
                        : state == FirstPayReward::Claimed ? "yilingqub.png"
                                                           : "lijichongzhi.png");
}

void FirstPayNode::onTap() {
    switch (FirstPayReward(prefs().getInteger(FIRSTPAYNODEFLAG))) {
    case FirstPayReward::Ready:
        celebrate();
        grant(kFirstPayPrizes);
        // Written before the centre hears of the grant, so that a redraw from there would read the
        // new state.
        prefs().setInteger(FIRSTPAYNODEFLAG, int(FirstPayReward::Claimed));
        centre_.granted();
        return;
    case FirstPayReward::Claimed: return;
    default:
        // Neither ready nor claimed: the shop opens if the mode says so, otherwise a payment of 1
        // starts without a question. The centre closes both ways.
        if (!sendToShop(centre_.host(), kShopZ))
            directByRMB(Amount(1));
        centre_.closeAll();
    }
}

// The offer is kept as a reference and the prizes as a span, so both must outlive the page; the
// subclasses pass constants with static storage.
LuckyBagNode::LuckyBagNode(RewardCentre& centre, int page, std::string_view layout, const Offer& offer,
                           std::span<const Prize> prizes)
    : RewardPage(centre, page), layout_(layout), offer_(offer), prizes_(prizes) {}

void LuckyBagNode::onCreate() {
    prefetchPrizes(prizes_);
    const auto layout = add<Layout>(layout_);
    layout->play(0, 27, Layout::Repeat::Loop);
    showPrizes(*layout->require("bg/prizes"), prizes_, 118);
    layout->require<Button>("bg/lijigoumai")->onClick([this] {
        if (!sendToShop(centre_.host(), kShopZ))
            sell(offer_);
    });
}

void DaySurpriseNode::onCreate() {
    prefetchPrizes(kDailySurprisePrizes);
    const auto layout = add<Layout>("resources/csb/DaySurpriseNode.csb");
    showPrizes(*layout->require("bg/prizes"), kDailySurprisePrizes);
    button_ = layout->require("bg/lijigoumai");
    tarnvale::onTap(button_, kButtonPress, [this] {
        // Asked at the tap: the answer to an earlier purchase may have come since the page was drawn.
        if (prefs().getBool(DAYSURPRISENODE))
            return show();
        // The answer can arrive after the page has been closed, so the callback holds a handle and
        // draws nothing once it is null.
        sell(kDailySurpriseOffer, {}, [page = Handle<DaySurpriseNode>(this)] {
            if (page)
                page->show();
        });
    });
    show();
}

void DaySurpriseNode::show() {
    // An unset flag changes nothing, so show() can run after a refused purchase too and leave the
    // button usable.
    if (!prefs().getBool(DAYSURPRISENODE))
        return;
    button_->setColor(kDisabledTint);
    button_->setDeaf(true);
}

} // namespace tarnvale
