// The paid offers of the reward centre and of the hub's popups, and the first-recharge reward.
#pragma once

#include "app/common/Purchases.h"
#include "app/objects/rewards/Prizes.h"
#include "app/objects/rewards/RewardCentre.h"

namespace tarnvale {

/// A product, and the question that is asked before it is bought.
struct Offer {
    Product product;
    std::string_view question;
};

inline constexpr Offer kDailySurpriseOffer{Product::DailySurprise, "是否花费1元购买每日惊喜"};
inline constexpr Offer kBigLuckyBagOffer{Product::BigLuckyBag, "是否花费25元购买超值大福袋"};
inline constexpr Offer kSmallLuckyBagOffer{Product::SmallLuckyBag, "是否花费12元购买诚意小福袋"};

/// What the purchase path grants for each product, as the pages show it.
inline constexpr Prize kBigLuckyBagPrizes[] = {
    {PrizeKind::Coins, 388888}, {PrizeKind::AdvancedTicket, 3},   {PrizeKind::Skill, 9, "S004"},
    {PrizeKind::RandomGems, 5}, {PrizeKind::General, 1, "GW032"}, {PrizeKind::RandomGenerals, 3},
};
inline constexpr Prize kSmallLuckyBagPrizes[] = {
    {PrizeKind::Coins, 188888},
    {PrizeKind::AdvancedTicket, 1},
    {PrizeKind::General, 1, "GW034"},
    {PrizeKind::Skill, 1, "S006"},
};
inline constexpr Prize kDailySurprisePrizes[] = {
    {PrizeKind::Coins, 3000},
    {PrizeKind::Silver, 20},
    {PrizeKind::AdvancedTicket, 1},
    {PrizeKind::RandomDraw, 1},
};
/// The first-recharge reward, which the page pays itself.
inline constexpr Prize kFirstPayPrizes[] = {
    {PrizeKind::Equipment, 1, "ZB006"},
    {PrizeKind::Coins, 20000},
    {PrizeKind::Ticket, 10},
};

/// Buys the offer at once when the shortage mode says so, and otherwise after its question on the running scene.
/// `started` runs as the purchase starts, `answered` when the platform answers it, whatever it says.
void sell(const Offer& offer, std::function<void()> started = {}, std::function<void()> answered = {});

/// Opens the shop in a new frame on `host`.
void openShopFrame(Node& host, int z);
/// Where the shortage mode sends the player to the shop, opens it so and returns true.
bool sendToShop(Node& host, int z);

/// The first-recharge reward: free once a silver pack has been bought.
class FirstPayNode : public RewardPage {
public:
    using RewardPage::RewardPage;

    void redraw() override { show(); }

protected:
    void onCreate() override;

private:
    void show();
    void onTap();

    Handle<Sprite> button_;
};

/// A page that sells a lucky bag.
class LuckyBagNode : public RewardPage {
protected:
    LuckyBagNode(RewardCentre& centre, int page, std::string_view layout, const Offer& offer,
                 std::span<const Prize> prizes);

    void onCreate() override;

private:
    std::string_view layout_;
    const Offer& offer_;
    std::span<const Prize> prizes_;
};

class BigLuckyNode : public LuckyBagNode {
public:
    BigLuckyNode(RewardCentre& centre, int page)
        : LuckyBagNode(centre, page, "resources/csb/BigLuckyNode.csb", kBigLuckyBagOffer, kBigLuckyBagPrizes) {}
};

class SmallLuckyNode : public LuckyBagNode {
public:
    SmallLuckyNode(RewardCentre& centre, int page)
        : LuckyBagNode(centre, page, "resources/csb/SmallLuckyNode.csb", kSmallLuckyBagOffer, kSmallLuckyBagPrizes) {}
};

/// The daily surprise, which can be bought once.
class DaySurpriseNode : public RewardPage {
public:
    using RewardPage::RewardPage;

    void redraw() override { show(); }

protected:
    void onCreate() override;

private:
    /// Grey and deaf once today's is bought.
    void show();

    Handle<Node> button_;
};

} // namespace tarnvale
