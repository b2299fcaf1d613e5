/*
 * Changes what the player holds, in the player's data, the database and the preferences. Payments
 * pass through `spend`, which checks the balance and takes the price by adding its negative;
 * `consumption` adds the task count and the report for silver. The add functions check nothing
 * themselves, so a caller that passes a negative amount must first make sure that enough is held.
 * `grantPrize` leads a drawn row to one of these grants.
 */
#include "app/common/Currencies.h"

#include "app/common/Services.h"
#include "native/db/DCupTaskManager.h"
#include "native/platform/DPay.h"

namespace tarnvale {
namespace {

constexpr Amount kTenThousand = 10000;

constexpr Amount kSilverForDuplicatePiece = 100;

} // namespace

bool spend(Price price) {
    // A negative price is refused, because taking it away would add to the balance.
    if (price.amount < 0 || !player().canAfford(price))
        return false;
    (price.currencyType == Currency::Silver ? addSilver : addCoins)(-price.amount);
    return true;
}

bool consumption(Price price, std::string_view reason) {
    if (!spend(price))
        return false;
    if (price.currencyType == Currency::Silver) {
        DCupTaskManager::getInstance().statistics(TaskEvent::SilverSpent, price.amount);
        if (!reason.empty())
            DPay::onPurchase(reason, 1, price.amount);
    }
    return true;
}

void addCoins(Amount amount) {
    player().setCoins(player().getCoins() + amount);
}

void addSilver(Amount amount) {
    player().setSilver(player().getSilver() + amount);
}

void addProvender(Amount amount) {
    player().setProvender(player().getProvender() + amount);
}

void addVitality(Amount amount) {
    player().setVitality(player().getVitality() + amount);
}

void addExp(Amount amount) {
    player().setExp(player().getExp() + amount);
}

void addGem(std::string_view id, Amount count) {
    db().setGemNumAdd(id, count);
}

void addRaffleTicket(Amount count) {
    prefs().addInteger(kRaffleTicketKey, count);
}

void addRaffleTicketAdv(Amount count) {
    prefs().addInteger(kRaffleTicketAdvKey, count);
}

void Rewards(const Payout& payout) {
    player().receive(payout);
}

void openEquip(std::string_view id) {
    EquipData& piece = db().getEquip(id);
    if (piece.isOpen())
        addSilver(kSilverForDuplicatePiece);
    else
        piece.setOpen(true);
}

void openGreatSoldier(std::string_view id, Amount count) {
    GreatSoldierData* general = db().getGreatSoldier(id);
    if (!general)
        return;
    // Of 3 copies of a locked general, the first recruits him and 2 become cards; for an owned
    // one, all 3 do. A single copy of a locked general leaves a count of 0, and the number of
    // cards is not touched.
    if (!general->isOwned()) {
        general->setOpen(GeneralState::Owned);
        --count;
    }
    if (count > 0)
        general->setNum(general->getNum() + count);
}

void openSkill(std::string_view id, int level) {
    SkillData& skill = db().getSkill(id);
    // A skill already learnt never drops: level 2 granted to one at level 5 leaves it at 5. For a
    // locked skill the stored level is ignored. The skill is opened afterwards, since this test
    // needs its earlier state.
    skill.setLevel(skill.isOpen() ? std::max(level, skill.getSkillLevel()) : level);
    skill.setOpen(true);
}

void grantPrize(const RaffleRow& prize) {
    // Gems and generals are told apart by the row's type; other rows are matched here by id, and
    // an id that is not in the table gives nothing.
    static constexpr std::pair<std::string_view, void (*)(Amount)> kItems[] = {
        {kPrizeProvender, addProvender}, {kPrizeCoins, addCoins},         {kPrizeVitality, addVitality},
        {kPrizeSilver, addSilver},       {kPrizeTicket, addRaffleTicket}, {kPrizeTicketAdv, addRaffleTicketAdv}};
    if (prize.type == PrizeType::Gem)
        return addGem(prize.id, prize.num);
    if (prize.type == PrizeType::General)
        return openGreatSoldier(prize.id, prize.num);
    for (const auto& [id, add] : kItems)
        if (id == prize.id)
            add(prize.num);
}

std::string moneyText(Amount held) {
    // Capped first, then divided with the remainder dropped: 9999 stays "9999", while 10000 and
    // 19999 both read "1万".
    const Amount shown = std::min(held, kMostMoneyShown);
    return shown < kTenThousand ? std::to_string(shown) : fmt::format("{}万", shown / kTenThousand);
}

} // namespace tarnvale
