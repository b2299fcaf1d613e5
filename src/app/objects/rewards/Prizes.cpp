/*
 * Pays out prize lists and draws them. Both sides switch over PrizeKind: grant pays, while lookOf
 * turns a prize into the picture, name and count that prefetchPrizes and showPrizes use. The two
 * are independent, so a new kind needs a case in each, and showing a list pays nothing.
 */
#include "app/objects/rewards/Prizes.h"

#include "app/common/Currencies.h"
#include "app/common/ItemPictures.h"
#include "native/rules/Limits.h"

namespace tarnvale {
namespace {

struct Look {
    std::string picture;
    std::string name;
    std::string count;
};

Look lookOf(const Prize& prize) {
    const std::string id(prize.id);
    const std::string times = fmt::format("x{}", prize.count);
    switch (prize.kind) {
    case PrizeKind::Coins: return {"UI_silverm.png", "铜钱", std::to_string(prize.count)};
    case PrizeKind::Silver: return {"UI_goldm.png", "元宝", std::to_string(prize.count)};
    case PrizeKind::Ticket: return {"reward_ticket.png", "抽奖券", times};
    case PrizeKind::AdvancedTicket: return {"reward_ticket_adv.png", "高级抽奖券", times};
    case PrizeKind::General: return {"little_" + id + ".png", db().getGreatSoldier(id)->getName(), times};
    // The piece as the gear screens show it.
    case PrizeKind::Equipment: return {equipPicturePath(id) + ".png", db().getEquip(id).getName(), ""};
    case PrizeKind::Gem: return {"rew_" + id + ".png", db().getGemData(id)->getName(), times};
    // A skill's count is its level: 1 reads "lv1", and from kMaxSkillLevel on it reads "lv max".
    case PrizeKind::Skill:
        return {"reward_" + id + ".png", db().getSkill(id).getSkillName(),
                prize.count >= kMaxSkillLevel ? std::string("lv max") : fmt::format("lv{}", prize.count)};
    case PrizeKind::RandomGems: return {"reward_gems.png", "无瑕宝石", times};
    case PrizeKind::RandomGenerals: return {"reward_generals.png", "五星武将", times};
    case PrizeKind::RandomDraw: return {"reward_draw.png", "高级抽奖", times};
    }
    // Reached by a kind that has no case above; all three texts are empty then.
    return {};
}

} // namespace

void grant(std::span<const Prize> prizes) {
    for (const Prize& prize : prizes) {
        switch (prize.kind) {
        case PrizeKind::Coins: addCoins(prize.count); break;
        case PrizeKind::Silver: addSilver(prize.count); break;
        case PrizeKind::Ticket: addRaffleTicket(prize.count); break;
        case PrizeKind::AdvancedTicket: addRaffleTicketAdv(prize.count); break;
        case PrizeKind::General: openGreatSoldier(prize.id, prize.count); break;
        case PrizeKind::Equipment: openEquip(prize.id); break;
        case PrizeKind::Gem: addGem(prize.id, prize.count); break;
        case PrizeKind::Skill: openSkill(prize.id, int(prize.count)); break;
        // The random kinds pay nothing here, so a caller can't rely on grant alone for a list that
        // holds them.
        case PrizeKind::RandomGems:
        case PrizeKind::RandomGenerals:
        case PrizeKind::RandomDraw: break;
        }
    }
}

void prefetchPrizes(std::span<const Prize> prizes) {
    std::vector<std::string> pictures;
    for (const Prize& prize : prizes)
        pictures.push_back(lookOf(prize).picture);
    prefetchPictures(pictures);
}

void showPrizes(Node& parent, std::span<const Prize> prizes, float spacing, std::size_t columns) {
    constexpr float kRowHeight = 150;
    prefetchPrizes(prizes);
    // Rounds up: 7 prizes in 4 columns give (7 + 3) / 4 = 2 rows. columns must not be 0. An empty
    // list gives 0 rows and skips the loop.
    const std::size_t rows = (prizes.size() + columns - 1) / columns;
    for (std::size_t index = 0; index < prizes.size(); ++index) {
        const std::size_t row = index / columns;
        const std::size_t inRow = std::min(columns, prizes.size() - row * columns);
        const Look look = lookOf(prizes[index]);
        const auto cell = parent.add<Layout>(kPrizeLayout);
        cell->setName("prize");
        // Centres every row on the parent's origin, a shorter last one too. Of those 7 prizes,
        // index 4 opens a row of 3: x is spacing * (0 - 1) and y is 150 * (0.5 - 1) = -75. The
        // column and row become floats before the subtraction, because unsigned values would wrap
        // below zero.
        cell->setPosition({spacing * (float(index % columns) - float(inRow - 1) / 2),
                           kRowHeight * (float(rows - 1) / 2 - float(row))});
        cell->require<Sprite>("frame/icon")->setPicture(look.picture);
        cell->require<Label>("frame/count")->setText(look.count);
        cell->require<Label>("name")->setText(look.name);
    }
}

} // namespace tarnvale
