/*
 * Turns a lack of silver or coins into an offer, and the remote switch decides whether that is the
 * shop, a purchase at once or a question first. Silver leads to a real purchase, while coins are
 * exchanged for silver and fall back to a real purchase when that is short too. Answers can come
 * after the page has closed, so the closures hold handles and test them before they touch the
 * screen.
 */
#include "app/common/Shortage.h"

#include "app/common/AppState.h"
#include "app/common/Currencies.h"
#include "app/common/Screens.h"
#include "engine/system/Log.h"

namespace tarnvale {
namespace {

constexpr Price kCoinPackPrice{Currency::Silver, 10};
constexpr Amount kCoinPack = 15000;
constexpr int kUpgradeQuestionZ = 100;

Node& hostOf(const Shortage& shortage, TitleBgLayer& frame) {
    return shortage.dialogHost ? *shortage.dialogHost : frame;
}

} // namespace

ShortageMode shortageMode() {
    // Any value but 1 and 2 means asking first, so an unexpected setting does not lead straight to
    // a purchase.
    switch (isOpenOff(Switch::ShortageMode)) {
    case 1: return ShortageMode::OfferShop;
    case 2: return ShortageMode::BuyAtOnce;
    default: return ShortageMode::AskFirst;
    }
}

// The sums are written out in these texts, so a change to `kCoinPack` or `kCoinPackPrice` has to
// be made here as well. For coins `amount` plays no part.
std::string getShowText(Currency currencyType, Amount amount) {
    if (currencyType != Currency::Silver)
        return "铜钱不足，是否购买15000铜钱，仅需10元宝";
    return silverPackFor(amount) == Product::LargeSilverPack ? "元宝不足，是否购买500元宝,仅需30元"
                                                             : "元宝不足，是否购买100元宝,仅需10元";
}

void directByGold(std::function<void()> completion) {
    // When the 10 silver cannot be paid, a purchase of silver starts instead and no coins are
    // added, yet `completion` is still passed on. It must therefore not take the coins for
    // granted.
    if (!spend(kCoinPackPrice))
        return directByRMB(kCoinPackPrice.amount, std::move(completion));
    addCoins(kCoinPack);
    if (completion)
        completion();
}

void buyCurrency(Currency currency, Amount amount, std::function<void()> completion) {
    if (currency == Currency::Silver)
        directByRMB(amount, std::move(completion));
    else
        directByGold(std::move(completion));
}

void handleShortage(TitleBgLayer& frame, const Shortage& shortage) {
    // The question may be answered after this function has returned, so the closure keeps a handle
    // to the frame and its own copy of the shortage, not the two references.
    const auto buy = [home = Handle(&frame), shortage] {
        buyCurrency(shortage.currency, shortage.amount, [home, afterBuying = shortage.afterBuying] {
            if (!home || !home->isOnStage())
                return;
            home->resTitle->updateValue();
            if (afterBuying)
                afterBuying();
        });
    };
    switch (shortageMode()) {
    case ShortageMode::OfferShop: offerShop(frame, shortage); break;
    case ShortageMode::BuyAtOnce: buy(); break;
    case ShortageMode::AskFirst:
        ask(hostOf(shortage, frame), getShowText(shortage.currency, shortage.amount), buy);
        break;
    }
}

void offerShop(TitleBgLayer& frame, const Shortage& shortage) {
    const char* usual =
        shortage.currency == Currency::Silver ? "当前元宝不足，前往商城购买" : "当前铜钱不足，前往商城购买";
    // The question may hang on another host, but its OK still opens the shop in `frame`.
    hostOf(shortage, frame)
        .addChild(ToMallObject::init({shortage.shopQuestion.empty() ? usual : shortage.shopQuestion, &frame}));
}

void offerAutoUpgrade(Node& screen, UpgradeType type, std::string id, std::function<void()> completion) {
    // The answer's content is ignored, as `completion` runs for a failed attempt too. It is called
    // without a test, so it must not be empty.
    const AutoUpgradeParams purchase{type, std::move(id),
                                     [buyer = Handle(&screen), completion = std::move(completion)](const auto&) {
                                         if (buyer && buyer->isOnStage())
                                             completion();
                                     }};
    if (shortageMode() == ShortageMode::BuyAtOnce)
        return autoUpgrade(purchase);
    // The question hangs on the scene and not on `screen`. If the screen closes first, the upgrade
    // can still be bought and only `completion` is dropped.
    runningScene().addChild(
        CommonUtil::confirm4({"是否花费30元获得一键升级的功能?", [purchase] { autoUpgrade(purchase); }}),
        kUpgradeQuestionZ);
}

std::unique_ptr<Dialog> ToMallObject::init(const Params& params) {
    // The frame is tested at the tap, not when the dialog is made: if it has gone by then, the tap
    // only logs an error.
    return CommonUtil::confirm({params.buyDescript, [frame = params.frame] {
                                    if (frame)
                                        frame->addLayer(makeScreen(kStoreLayer));
                                    else
                                        log::error("[ToMallObject:init] error! please check your TitleBgLayer");
                                }});
}

} // namespace tarnvale
