// What happens when the player cannot pay. None of it buys what he was after: he taps again once he has the money.
#pragma once

#include "app/common/CommonUtil.h"
#include "app/common/Purchases.h"
#include "app/common/TitleBgLayer.h"

namespace tarnvale {

/// How a shortage or a paid offer proceeds, by the remote switch.
enum class ShortageMode { OfferShop, BuyAtOnce, AskFirst };
ShortageMode shortageMode();

/// The question whether to buy more of a currency. `amount` picks the silver pack, as it does for `directByRMB`.
std::string getShowText(Currency currencyType, Amount amount = 0);

/// Changes 10 silver into 15000 coins, or starts a purchase of silver when the player lacks even that.
void directByGold(std::function<void()> completion = {});

/// `directByRMB` for silver, `directByGold` for coins.
void buyCurrency(Currency currency, Amount amount, std::function<void()> completion = {});

struct Shortage {
    Currency currency;
    Amount amount = 0;        ///< Picks the silver pack.
    std::string shopQuestion; ///< In place of "当前元宝不足，前往商城购买" and its twin for coins.
    Handle<Node> dialogHost;  ///< In place of the frame.
    std::function<void()> afterBuying; ///< After the resource bar has been redrawn, if the frame is still there.
};

/// The whole path for a page in a frame: offers the shop, buys at once or asks first.
void handleShortage(TitleBgLayer& frame, const Shortage& shortage);
/// Only its first way.
void offerShop(TitleBgLayer& frame, const Shortage& shortage);

/// Sells the one-tap upgrade, asking first unless the mode is to buy at once. `completion` runs when the attempt is
/// over, paid or not, and only while `screen` is on the stage: it should redraw from the record.
void offerAutoUpgrade(Node& screen, UpgradeType type, std::string id, std::function<void()> completion);

namespace ToMallObject {

struct Params {
    std::string buyDescript = "体力不够, 是否进入商城购买?";
    Handle<TitleBgLayer> frame;
};

/// A question whose OK pushes the shop into the frame. The caller adds it to a parent.
std::unique_ptr<Dialog> init(const Params& params);

} // namespace ToMallObject
} // namespace tarnvale
