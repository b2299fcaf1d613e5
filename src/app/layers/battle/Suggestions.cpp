/*
 * Finds up to three ways to strengthen the hero, then prices, pictures, names and applies them.
 * `refreshData` tries the kinds in turn through `search`, which wraps the record a search returns
 * in a `Suggestion`. That holds a pointer and no copy: the helpers read the record as it stands
 * when they are called, and `buySuggestion` changes it in place. The variant tells the record
 * types apart, and `kind` tells buying from upgrading where generals and equipment serve for both.
 */
#include "app/layers/battle/Suggestions.h"
#include "app/common/ItemPictures.h"

#include "app/common/Currencies.h"
#include "app/common/EquipPrices.h"
#include "app/common/Services.h"
#include "app/layers/battle/ChestDraw.h"
#include "app/manager/HeroManager.h"
#include "native/db/DPriceData.h"
#include "native/rules/Limits.h"

#include <fmt/core.h>

#include <ranges>

namespace tarnvale {
namespace {

// Splits the equipment in two: only these are offered for sale, and `getUpgradeEquip` uses the
// split to match unworn pieces with worn ones.
constexpr std::array<std::string_view, 5> kTopPieces{"ZB006", "ZB007", "ZB008", "ZB009", "ZB010"};
constexpr int kSkillCeiling = 9;
constexpr int kStrengthenCeiling = 10;
// Shared by generals and equipment. The ceilings are exclusive: a level of 39 is still offered an
// upgrade, 40 is not.
constexpr int kLevelCeiling = 40;

DDbManager& base() {
    return DDbManager::getShareInstance();
}

// Every state but `Locked` counts as owned.
bool owned(const GreatSoldierData& general) {
    return general.isOpen() != GeneralState::Locked;
}

bool isTopPiece(std::string_view id) {
    return std::ranges::find(kTopPieces, id) != kTopPieces.end();
}

bool contains(const std::vector<std::string>& ids, std::string_view id) {
    return std::ranges::find(ids, id) != ids.end();
}

// The record types name their id getters differently, so the type picks one at compile time.
// Whatever is not a general, a troop or a piece of equipment is taken for a skill, so a new record
// type needs its own branch.
template <class T>
std::string_view idOf(const T* record) {
    if constexpr (std::is_same_v<T, GreatSoldierData> || std::is_same_v<T, SoldierData>)
        return record->getId();
    else if constexpr (std::is_same_v<T, EquipData>)
        return record->getEquipId();
    else
        return record->getSkillId();
}

std::optional<Suggestion> search(SuggestionKind kind) {
    // The generic parameter keeps the pointer's type, which selects the variant's alternative. A
    // null pointer becomes an empty optional, so no suggestion made here holds a null record.
    const auto wrap = [kind](auto* record) -> std::optional<Suggestion> {
        if (!record)
            return std::nullopt;
        return Suggestion{kind, record};
    };
    switch (kind) {
    case SuggestionKind::BuyGeneral: return wrap(getGreat());
    case SuggestionKind::BuyEquip: return wrap(getBuyEquip());
    case SuggestionKind::UpgradeSkill: return wrap(getUpgradeSkill());
    case SuggestionKind::UpgradeCorps: return wrap(getUpgradeCorps());
    case SuggestionKind::UpgradeEquip: return wrap(getUpgradeEquip());
    case SuggestionKind::UpgradeGreat: return wrap(getUpgradeGreat());
    }
    return std::nullopt;
}

} // namespace

// Both ends matter beyond the order: the first is offered to a player who owns no general, and
// owning the last stops the offers to buy.
const std::array<std::string_view, 30> kGeneralPreference{
    "GW055", "GW052", "GW054", "GW026", "GW027", "GW028", "GW029", "GW030", "GW031", "GW032",
    "GW034", "GW051", "GW033", "GW035", "GW036", "GW037", "GW038", "GW053", "GW039", "GW040",
    "GW041", "GW042", "GW043", "GW044", "GW045", "GW046", "GW047", "GW048", "GW049", "GW050"};

GreatSoldierData* getGreat() {
    // Owning the last general of the preference ends this kind of offer, whatever else is still
    // locked.
    if (const GreatSoldierData* last = base().getGreatSoldier(kGeneralPreference.back()); last && owned(*last))
        return nullptr;
    const std::vector<GreatSoldierData*> generals = base().getGreatSoldierList();
    int highest = 0;
    for (const GreatSoldierData* general : generals)
        if (owned(*general))
            highest = std::max(highest, general->getStar());
    if (highest == 0)
        return base().getGreatSoldier(kGeneralPreference.front());
    // Looks for a locked general with as many stars as the best one owned, then with one more. A
    // player whose best has 3 stars is offered another of 3, then one of 4, but never a missing
    // one of 2. Within a star count the database's list order decides.
    for (const int star : {highest, highest + 1})
        for (GreatSoldierData* general : generals)
            if (!owned(*general) && general->getStar() == star)
                return general;
    return nullptr;
}

EquipData* getBuyEquip() {
    std::vector<EquipData*> missing;
    for (EquipData* piece : base().getEquipList())
        if (isTopPiece(piece->getEquipId()) && !piece->isOpen())
            missing.push_back(piece);
    // Leaves before the reseeding, so `pick` is never given an empty list and the random stream is
    // untouched when every top piece is owned.
    if (missing.empty())
        return nullptr;
    reseedFromClock();
    return Random::current().pick(missing);
}

SkillData* getUpgradeSkill() {
    HeroManager::getHeroSkillData();
    const auto upgradable = [](const SkillData& skill) {
        return skill.isOpen() && skill.getSkillLevel() < kSkillCeiling;
    };
    // Skills in the hero's slots go first, then any open skill in list order. A slot counts only
    // when `off` is set and it names a skill, so `getSkill` is not asked for an empty id.
    for (const HeroSlot& slot : HeroManager::getHeroSkillButton())
        if (slot.off && !slot.id.empty())
            if (SkillData& skill = base().getSkill(slot.id); upgradable(skill))
                return &skill;
    for (SkillData* skill : base().getSkillList())
        if (upgradable(*skill))
            return skill;
    return nullptr;
}

SoldierData* getUpgradeCorps() {
    const std::vector<std::string> slotted = base().player().getCorpsList();
    const auto upgradable = [](const SoldierData& troop) {
        return troop.isOpen() && troop.getStrengthenNum() < kStrengthenCeiling;
    };
    std::vector<SoldierData*> troops = base().getSoldierList();
    for (SoldierData* troop : troops)
        if (contains(slotted, troop->getId()) && upgradable(*troop))
            return troop;
    // Sorted only after the slotted troops have been tried, so those are taken in the database's
    // order and the others by type. The stable sort keeps the database's order within a type.
    std::ranges::stable_sort(troops, {}, &SoldierData::getType);
    for (SoldierData* troop : troops)
        if (upgradable(*troop))
            return troop;
    return nullptr;
}

EquipData* getUpgradeEquip() {
    const std::vector<std::string> worn = base().player().getEquipsList();
    std::vector<EquipData*> pieces = base().getEquipList();
    // Here the sort comes before both passes, so worn and unworn pieces alike are offered by type.
    std::ranges::stable_sort(pieces, {}, &EquipData::getType);
    const auto upgradable = [](const EquipData& piece) { return piece.isOpen() && piece.getLevel() < kLevelCeiling; };
    for (EquipData* piece : pieces)
        if (contains(worn, piece->getEquipId()) && upgradable(*piece))
            return piece;
    for (EquipData* piece : pieces) {
        if (!upgradable(*piece))
            continue;
        // An unworn piece is offered only if some worn piece is of the same class, both top or
        // both not. With ZB006 worn at level 40 and nothing else, an open ZB007 at level 12
        // qualifies and a lesser piece does not. With nothing worn, no piece is found.
        const bool top = isTopPiece(piece->getEquipId());
        if (std::ranges::any_of(
                worn, [&](const std::string& id) { return id != piece->getEquipId() && isTopPiece(id) == top; }))
            return piece;
    }
    return nullptr;
}

GreatSoldierData* getUpgradeGreat() {
    const PlayerData& player = base().player();
    const std::string first = player.getGreatSoldier1(), second = player.getGreatSoldier2();
    const auto upgradable = [](const GreatSoldierData& general) {
        return owned(general) && general.getLevel() < kLevelCeiling;
    };
    // Of the hero's two chosen generals, the one that stands first in the database's list wins,
    // not necessarily `first`. The others follow in the order of preference.
    for (GreatSoldierData* general : base().getGreatSoldierList())
        if ((general->getId() == first || general->getId() == second) && upgradable(*general))
            return general;
    for (const std::string_view id : kGeneralPreference)
        if (GreatSoldierData* general = base().getGreatSoldier(id); general && upgradable(*general))
            return general;
    return nullptr;
}

std::array<std::optional<Suggestion>, kSuggestionSlots> refreshData() {
    std::array<std::optional<Suggestion>, kSuggestionSlots> slots;
    auto slot = slots.begin();
    // The slot moves on only after a find, so the next kind writes over an empty result and the
    // filled slots have no gaps. If only kinds 2, 3, 5 and 6 find something, the slots hold 2, 3
    // and 5, and kind 6 is never searched.
    for (int kind = 1; kind <= kSuggestionKinds && slot != slots.end(); ++kind)
        if ((*slot = search(SuggestionKind(kind))))
            ++slot;
    return slots;
}

// Worked out from the record's present state on each call, so a price taken before an upgrade must
// be asked for again after it.
Price getTypeMoney(const Suggestion& suggestion) {
    return std::visit(
        [&](auto* record) -> Price {
            using T = std::remove_pointer_t<decltype(record)>;
            if constexpr (std::is_same_v<T, GreatSoldierData>) {
                return suggestion.kind == SuggestionKind::BuyGeneral
                           ? DPriceData::greatSoldierBuy(record->getStar())
                           : DPriceData::greatSoldierUpdatePrice(record->getStar(), record->getLevel());
            } else if constexpr (std::is_same_v<T, EquipData>) {
                // The equipment rows' own prices, so that a piece costs the same wherever it is offered.
                return suggestion.kind == SuggestionKind::BuyEquip
                           ? equipBuyPrice(*record)
                           : equipStrengthenPrice(*record, base().player().getLevel());
            } else if constexpr (std::is_same_v<T, SkillData>) {
                return DPriceData::skillUpgrade(record->getSkillLevel());
            } else {
                return DPriceData::soldierUpgrade(record->getStrengthenNum(), record->getLevel());
            }
        },
        suggestion.record);
}

std::string suggestionIcon(const Suggestion& suggestion) {
    return std::visit(
        [](auto* record) -> std::string {
            using T = std::remove_pointer_t<decltype(record)>;
            // A general GW055 gives little_GW055.png, while skills and troops share one icon
            // folder.
            const std::string id(idOf(record));
            if constexpr (std::is_same_v<T, GreatSoldierData>)
                return "little_" + id + ".png";
            else if constexpr (std::is_same_v<T, EquipData>)
                return equipPicturePath(id) + ".png";
            else
                return "resources/icon/" + id + ".png";
        },
        suggestion.record);
}

std::string suggestionButton(SuggestionKind kind) {
    switch (kind) {
    case SuggestionKind::BuyGeneral: return "UI_r_buy_great.png";
    case SuggestionKind::BuyEquip: return "UI_r_buy_equip.png";
    case SuggestionKind::UpgradeSkill: return "UI_r_update_skill.png";
    case SuggestionKind::UpgradeCorps: return "UI_r_update_corps.png";
    case SuggestionKind::UpgradeEquip: return "UI_r_update_equip.png";
    case SuggestionKind::UpgradeGreat: return "UI_r_update_great.png";
    }
    // Reached only by a value outside the enumeration, such as a cast 0 or 7.
    return {};
}

// Something to buy goes by its bare name. A general at level 12 reads "Name lv.12", a piece of
// equipment "NameLv12", and a troop strengthened three times "Name +3".
std::string suggestionName(const Suggestion& suggestion) {
    return std::visit(
        [&](auto* record) -> std::string {
            using T = std::remove_pointer_t<decltype(record)>;
            if constexpr (std::is_same_v<T, GreatSoldierData>)
                return suggestion.kind == SuggestionKind::BuyGeneral
                           ? record->getName()
                           : fmt::format("{} lv.{}", record->getName(), record->getLevel());
            else if constexpr (std::is_same_v<T, EquipData>)
                return suggestion.kind == SuggestionKind::BuyEquip
                           ? record->getName()
                           : fmt::format("{}Lv{}", record->getName(), record->getLevel());
            else if constexpr (std::is_same_v<T, SkillData>)
                return fmt::format("{} lv.{}", record->getSkillName(), record->getSkillLevel());
            else
                return fmt::format("{} +{}", record->getName(), record->getStrengthenNum());
        },
        suggestion.record);
}

bool buySuggestion(const Suggestion& suggestion) {
    // Taken once, before anything changes, because raising the record would also change what
    // `getTypeMoney` answers.
    const Price price = getTypeMoney(suggestion);
    if (!base().player().canAfford(price))
        return false;
    // In every branch the record changes only after `consumption` has returned true, so payment
    // comes before the goods.
    std::visit(
        [&](auto* record) {
            using T = std::remove_pointer_t<decltype(record)>;
            const std::string id(idOf(record));
            if constexpr (std::is_same_v<T, GreatSoldierData>) {
                if (suggestion.kind == SuggestionKind::BuyGeneral) {
                    if (consumption(price, "buy GreatSoldier"))
                        record->setOpen(GeneralState::Owned);
                } else if (consumption(price, "upgrade " + id)) {
                    record->setLevel(record->getLevel() + 1);
                }
            } else if constexpr (std::is_same_v<T, EquipData>) {
                // The parentheses are needed: without them the id would be joined to "upgrade "
                // alone, and a purchase would be booked without it.
                if (consumption(price, (suggestion.kind == SuggestionKind::BuyEquip ? "buy " : "upgrade ") + id)) {
                    if (suggestion.kind == SuggestionKind::BuyEquip)
                        record->setOpen(true);
                    else
                        record->upgrade();
                }
            } else if constexpr (std::is_same_v<T, SkillData>) {
                if (consumption(price, "upgrade " + id))
                    record->upgrade();
            } else {
                if (consumption(price, "upgrade" + id))
                    record->upgrade();
            }
        },
        suggestion.record);
    return true;
}

} // namespace tarnvale
