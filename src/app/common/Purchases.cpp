/*
 * Grants what the player has bought once the platform reports back. directByRMB sends a product's
 * number and names paySuccess as the receiver; paySuccess takes the answer apart, and
 * grantAndReport finds the product in one of two tables, grants it and passes the payment to DPay.
 * Silver packs also count towards VIP levels through calcVip. autoUpgrade and autoUpgradeCall are
 * a like pair for upgrades, which set a record straight to its highest level.
 */
#include "app/common/Purchases.h"

#include "app/common/AppState.h"
#include "app/common/CommonUtil.h"
#include "app/common/Currencies.h"
#include "app/common/ResTitleLayer.h"
#include "app/common/Screens.h"
#include "app/common/Toasts.h"
#include "app/common/YanhuaLayer.h"
#include "app/configs/GameTables.h"
#include "engine/system/Log.h"
#include "native/platform/DPay.h"

#include <charconv>

namespace tarnvale {
namespace {

constexpr Amount kSilverForVip2 = 100;
constexpr Amount kSilverForVip3 = 500;
constexpr Amount kMiddlePackSilver = 100;

void announce(std::string_view text) {
    CommonUtil::showText(text, runningScene());
}

const RaffleRow& drawFrom(const Table<RaffleRow>& pool, RaffleBand band) {
    return pool.row(dice().between(band.first, band.last));
}

/// Whether this is the first time that the product is bought.
bool takeFirstBonus(Product product) {
    // Each product has a key of its own. Asking also uses the bonus up, so this may be called only
    // once for a purchase.
    const std::string key = fmt::format("{}{}", kFirstDoubleKey, int(product));
    const bool first = !prefs().getBool(key);
    prefs().setBool(key, true);
    return first;
}

void grantDailySurprise() {
    addCoins(3000);
    addSilver(20);
    addRaffleTicketAdv(1);
    const int roll = dice().between(1, 1000);
    // Rolls 1 to 200 take the low band, 201 to 800 the middle one and 801 to 1000 the generals:
    // 20, 60 and 20 percent.
    const RaffleBand band = roll <= 200 ? kAdvLowBand : roll <= 800 ? kAdvMiddleBand : kAdvGeneralsBand;
    const RaffleRow& prize = drawFrom(tables().raffleAdvList, band);
    addScreen(runningScene(), kTreasureResultLayer, {prize});
    grantPrize(prize);
    prefs().setBool(DAYSURPRISENODE, true);
    showResult1({"铜钱 x3000", "高级抽奖券 x1", "元宝 x20"});
}

void grantVitalityPack() {
    // The first pack gives three times the usual 30.
    const Amount vitality = takeFirstBonus(Product::VitalityPack) ? 90 : 30;
    addVitality(vitality);
    announce(fmt::format("获得{}体力,请查收", vitality));
}

void grantSmallLuckyBag() {
    runningScene().add<YanhuaLayer>();
    addCoins(188888);
    addRaffleTicketAdv(1);
    openGreatSoldier("GW034");
    openSkill("S006", 1);
    showResult1({"铜钱 x188888", "高级抽奖券 x1", "小乔 x1", "治疗 lv1"});
    announce("获得诚意小福袋,请查收");
}

void grantBigLuckyBag() {
    constexpr int kGems = 5, kRandomGenerals = 3;
    addCoins(388888);
    addRaffleTicketAdv(3);
    openSkill("S004", kMaxSkillLevel);

    std::vector<std::string> texts{"铜钱 x388888", "高级抽奖券 x3", "雷电咒 lv max"};
    // Each gem is drawn independently, so the same one can come up more than once and is then
    // listed again.
    for (int count = 0; count < kGems; ++count) {
        const RaffleRow& gem = drawFrom(tables().raffleList, kBestGemsBand);
        addGem(gem.id, 1);
        texts.push_back(gem.name);
    }
    const auto recruit = [&texts](const RaffleRow& general) {
        openGreatSoldier(general.id);
        texts.push_back(general.name + " x1");
    };
    // The bag holds four generals: one from a fixed row, then three drawn from the generals' band,
    // where repeats are possible.
    recruit(tables().raffleAdvList.row(kLuckyBagGeneralRow));
    for (int count = 0; count < kRandomGenerals; ++count)
        recruit(drawFrom(tables().raffleAdvList, kAdvGeneralsBand));
    showResult1(texts);
    announce("获得超值大福袋,请查收");
}

void grantVip() {
    // The maximum keeps a higher level: VIP 0 becomes 1, but VIP 2 stays 2. Since calcVip passes
    // over players at 0, silver begins to count only after this.
    player().setVip(std::max(player().getVip(), 1));
    announce("获得VIP1特权");
}

void grantUnlimitedVitality() {
    prefs().setBool(VITALITYKING, true);
    announce("体力无限开启");
}

struct Goods {
    Product product;
    int yuan;
    std::string_view name;
    void (*grant)();
};

constexpr Goods kGoods[] = {
    {Product::DailySurprise, 1, "每日惊喜", grantDailySurprise},
    {Product::VitalityPack, 6, "30体力", grantVitalityPack},
    {Product::SmallLuckyBag, 12, "诚意小福袋", grantSmallLuckyBag},
    {Product::BigLuckyBag, 25, "超值大福袋", grantBigLuckyBag},
    {Product::Vip, 20, "VIP特权", grantVip},
    {Product::UnlimitedVitality, 20, "体力王", grantUnlimitedVitality},
};

struct SilverPack {
    Product product;
    int yuan;
    Amount silver; ///< Doubled the first time.
};

constexpr SilverPack kSilverPacks[] = {
    {Product::SmallSilverPack, 5, 40},
    {Product::MiddleSilverPack, 10, kMiddlePackSilver},
    {Product::LargeSilverPack, 30, 500},
};

void grantSilverPack(const SilverPack& pack) {
    const Amount silver = takeFirstBonus(pack.product) ? 2 * pack.silver : pack.silver;
    if (pack.product == Product::LargeSilverPack)
        prefs().setBool(ONLYONEAPPLEFLAG, true);
    prefs().addInteger(EVERYTIMEPAYCOUNT, pack.yuan);
    // VIP progress counts the plain amount, without the first purchase's bonus: a first small pack
    // gives 80 silver but counts as 40.
    calcVip(pack.silver);
    // A reward that has been claimed stays claimed; otherwise each further pack would make it
    // ready again.
    if (prefs().getInteger(FIRSTPAYNODEFLAG) != int(FirstPayReward::Claimed))
        prefs().setInteger(FIRSTPAYNODEFLAG, int(FirstPayReward::Ready));
    announce(fmt::format("获得{}元宝,请查收", silver));
    addSilver(silver);
}

// The whole text must be a number that fits an int: "12" gives 12, while "12x", an empty text and
// an overflowing number give nothing.
std::optional<int> wholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    return failure == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

/// Returns whether there is such a product.
bool grantAndReport(Product product, int channel) {
    // The number from the platform was cast to Product unchecked, so these two searches are what
    // tests it. A number in neither table grants nothing and reports no payment.
    if (const auto* goods = std::ranges::find(kGoods, product, &Goods::product); goods != std::end(kGoods)) {
        goods->grant();
        DPay::pay(goods->yuan, channel, goods->name, 1, 1);
        return true;
    }
    const auto* pack = std::ranges::find(kSilverPacks, product, &SilverPack::product);
    if (pack == std::end(kSilverPacks))
        return false;
    grantSilverPack(*pack);
    DPay::pay(pack->yuan, channel, pack->silver);
    return true;
}

// The getter is passed in because the record types name their id differently. The level is set,
// not added to, and an id that matches no record changes nothing.
template <class Record>
void raise(const std::vector<Record*>& records, const std::string& (Record::*idOf)() const, std::string_view id,
           int level) {
    for (Record* record : records)
        if ((record->*idOf)() == id)
            record->setLevel(level);
}

} // namespace

Product silverPackFor(Amount silver) {
    // An amount of 40 leads to the middle pack and 100 to the large one. With the switch at 2 it
    // is the large one for any amount.
    const bool large = isOpenOff(Switch::LargePackOnly) == 2 || silver >= kMiddlePackSilver;
    return large ? Product::LargeSilverPack : Product::MiddleSilverPack;
}

void directByRMB(Product product, std::function<void()> completion) {
    // The answer goes to paySuccess, while `completion` is called without it and may be empty.
    PlatformBridge::getInstance().pay(int(product), paySuccess, [completion = std::move(completion)](const auto&) {
        if (completion)
            completion();
    });
}

void paySuccess(const std::string& payload) {
    // The form is one digit for the channel, a dash, then the product's number: "2-13" gives
    // channel 2 and product 13. The size is tested first, so that index 1 exists and the number is
    // not empty.
    const bool wellFormed = payload.size() > 2 && payload[1] == '-';
    const auto channel = wellFormed ? wholeNumber(payload.substr(0, 1)) : std::nullopt;
    const auto product = wellFormed ? wholeNumber(payload.substr(2)) : std::nullopt;
    if (!channel || !product || !grantAndReport(Product(*product), *channel))
        return log::warning("the platform's answer \"{}\" names no product", payload);
    // The answer can arrive while there is no hub, and then there is no title to update.
    if (app().hub)
        app().hub->resTitle->updateValue();
}

void calcVip(Amount silver) {
    const int vip = player().getVip();
    // At VIP 0 and at the highest level the silver is not even added to the total.
    if (vip == 0 || vip == kMaxVip)
        return;
    prefs().addInteger(kVipSilverKey, silver);
    const Amount total = prefs().getInteger(kVipSilverKey);
    // The higher threshold is tested first, so one purchase can skip a level: at VIP 1 with 90
    // counted, a pack of 500 makes 590 and leads straight to VIP 3. Below 500 a player at VIP 2
    // matches neither branch and hears no second announcement.
    if (total >= kSilverForVip3) {
        player().setVip(3);
        prefs().setBool(VITALITYKING, true);
        announce("获得VIP3特权");
    } else if (total >= kSilverForVip2 && vip == 1) {
        player().setVip(2);
        announce("获得VIP2特权");
    }
}

void autoUpgrade(const AutoUpgradeParams& params) {
    PlatformBridge::getInstance().autoUpgrade(params.type, params.id, autoUpgradeCall, params.callback);
}

void autoUpgradeCall(const std::string& payload) {
    // The type stands before the first comma and the id is all that follows: "2,S004" gives type 2
    // and id "S004". Without a comma the whole text is read as the type and the id stays empty.
    const std::size_t comma = payload.find(',');
    const std::string id = comma == std::string::npos ? "" : payload.substr(comma + 1);
    // Each case returns, so the warning below is reached only by a type that matches none of them.
    switch (UpgradeType(wholeNumber(payload.substr(0, comma)).value_or(0))) {
    case UpgradeType::General: return raise(db().getGreatSoldierList(), &GreatSoldierData::getId, id, kMaxGeneralLevel);
    case UpgradeType::Skill: return raise(db().getSkillList(), &SkillData::getSkillId, id, kMaxSkillLevel);
    case UpgradeType::Troop: return raise(db().getSoldierList(), &SoldierData::getId, id, kMaxStrengthen);
    case UpgradeType::Equipment: return raise(db().getEquipList(), &EquipData::getEquipId, id, kMaxEquipLevel);
    }
    log::warning("the platform's answer \"{}\" names no upgrade", payload);
}

void sharedSuccess() {
    // Only 0 moves to 1, so a flag that has gone on to another value is not set back by sharing
    // again.
    if (prefs().getInteger("sharedFlag") == 0)
        prefs().setInteger("sharedFlag", 1);
}

} // namespace tarnvale
