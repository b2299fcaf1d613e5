/*
 * Reduces the save to yes-or-no facts, judges from them how much of a chain can be taught, and
 * picks the step that a screen gets on that course. Only readGuideFacts looks at the save;
 * chainCourse and offeredStep work on their arguments alone. The facts are read anew on each call,
 * so a course can change between two calls as the player buys, wears or spends something.
 */
#include "app/common/GuideCourse.h"

#include "app/common/BattleCharge.h"
#include "app/common/Currencies.h"
#include "app/common/Services.h"
#include "native/db/DPriceData.h"

namespace tarnvale {
namespace {

constexpr std::string_view kFirstPiece = "ZB001";
constexpr std::string_view kSecondPiece = "ZB002";
constexpr std::string_view kArmour = "ZB003";
constexpr std::string_view kLessonSkill = "S001";
constexpr std::string_view kComposedGem = "BS02002";
constexpr std::string_view kLessonGem = "BS02001";
constexpr Amount kGemsToCompose = 3;

// With VITALITYKING set a battle counts as payable at any vitality; otherwise the hero needs at
// least storyVitality().
bool holdsVitality() {
    return prefs().getBool(VITALITYKING) || player().getVitality() >= storyVitality();
}

/// Whether the generals screen will recruit its first general for nothing when the lesson opens it.
bool givesFreeGeneral(const PlayerData& hero) {
    return hero.getLevel() >= kFreeGeneralLevel && hero.getGreatSoldier1().empty();
}

// The rows hold pointers, so `*found` is the record's address, and null means that no row matches.
// `owned` may be a pointer to a member function, since the ranges algorithm invokes it.
template <class Rows, class Owned>
auto* firstOwned(const Rows& rows, Owned owned) {
    const auto found = std::ranges::find_if(rows, owned);
    return found == rows.end() ? nullptr : *found;
}

} // namespace

ChainCourse chainCourse(int chain, const GuideFacts& facts) {
    const auto toCloseIf = [](bool skip) { return skip ? ChainCourse::ToClose : ChainCourse::Whole; };
    switch (chain) {
    // Two opposite facts shorten a lesson alike: without the piece there is nothing to put on, and
    // with it worn nothing is left to do. The other lessons on wearing, slotting and deploying
    // follow the same pattern.
    case 1: return toCloseIf(!facts.firstPieceOwned || facts.firstPieceWorn);
    // The battle lessons are withheld, not shortened, when vitality is short: their closing step
    // lies beyond a battle that the player cannot enter yet.
    case 2:
    case 5:
    case 10:
    case 14: return facts.battlePayable ? ChainCourse::Whole : ChainCourse::Withheld;
    case 3: return toCloseIf(!facts.loginRewardClaimable);
    case 4: return toCloseIf(!facts.skillOwned || facts.skillSlotted);
    case 6: return toCloseIf(!facts.troopOwned || facts.troopSlotted);
    case 7: return toCloseIf(!facts.skillUpgradePayable);
    // Wearing the piece is itself the closing step; with the piece worn, the equipment screen moves the guide on.
    case 8:
        if (!facts.secondPieceOwned)
            return ChainCourse::Withheld;
        return toCloseIf(facts.secondPieceWorn);
    case 9: return toCloseIf(!facts.pieceStrengthenPayable);
    case 11: return toCloseIf(!facts.generalOwned || facts.generalDeployed);
    case 15: return toCloseIf(!facts.armourOwned || facts.armourWorn);
    case 16: return toCloseIf(!facts.troopOwned || !facts.troopUpgradePayable);
    case Guide::kGemChain: return facts.gemToDrag ? ChainCourse::Whole : ChainCourse::Withheld;
    case Guide::kZB004Chain: return toCloseIf(!facts.zb004Owned || facts.zb004Worn);
    // Ownership is not asked here, because the piece lessons in dueGuideStep take up this chain
    // only once the piece is open.
    case Guide::kZB005Chain: return toCloseIf(facts.zb005Worn);
    default: return ChainCourse::Whole;
    }
}

const GuideStep* offeredStep(const GuideChain& steps, ChainCourse course, GuideType guideType) {
    if (course == ChainCourse::Withheld || steps.empty())
        return nullptr;
    if (course == ChainCourse::ToClose) {
        // The steps in between are passed over even when one has the screen's type. If both ends
        // have it, the opening step wins.
        for (const GuideStep* step : {&steps.front(), &steps.back()})
            if (step->type == guideType)
                return step;
        return nullptr;
    }
    // The first step of this type is taken, so a later one of the same type is not reached. The
    // result points into `steps`, which must outlive it.
    const auto step = std::ranges::find(steps, guideType, &GuideStep::type);
    return step == steps.end() ? nullptr : &*step;
}

GuideFacts readGuideFacts() {
    const PlayerData& hero = player();
    // This is the first open skill, whichever it is, and serves only to price an upgrade; with
    // none open the upgrade counts as not payable. The lesson on slotting asks for kLessonSkill by
    // name instead.
    const SkillData* skill = firstOwned(db().getSkillList(), &SkillData::isOpen);
    const SoldierData* troop = firstOwned(db().getSoldierList(), &SoldierData::isOpen);
    const EquipData& firstPiece = db().getEquip(kFirstPiece);
    const auto holds = [](std::string_view gem, Amount count) { return db().getGemData(gem)->getNum() >= count; };
    // Designated initialisers must stand in the order in which GuideFacts declares its fields, so
    // a new fact goes in the same place in both.
    return {
        .firstPieceOwned = firstPiece.isOpen(),
        .firstPieceWorn = hero.wears(kFirstPiece),
        .loginRewardClaimable = std::ranges::any_of(db().getLoginRewardList(), &LoginRewardData::isCan),
        .skillOwned = db().getSkill(kLessonSkill).isOpen(),
        .skillSlotted = std::ranges::count(hero.getSkillsList(), kLessonSkill) > 0,
        .battlePayable = holdsVitality(),
        .troopOwned = troop != nullptr,
        .troopSlotted = !hero.getCorpsList().empty(),
        .skillUpgradePayable = skill && hero.canAfford(DPriceData::skillUpgrade(skill->getSkillLevel())),
        .secondPieceOwned = db().getEquip(kSecondPiece).isOpen(),
        .secondPieceWorn = hero.wears(kSecondPiece),
        .pieceStrengthenPayable = hero.canAfford(DPriceData::equipStrengthen(firstPiece.getLevel())),
        .generalOwned =
            std::ranges::any_of(db().getGreatSoldierList(), &GreatSoldierData::isOwned) || givesFreeGeneral(hero),
        .generalDeployed = !hero.getGreatSoldier1().empty(),
        .armourOwned = db().getEquip(kArmour).isOpen(),
        .armourWorn = hero.wears(kArmour),
        .troopUpgradePayable =
            troop && hero.canAfford(DPriceData::soldierUpgrade(troop->getStrengthenNum(), troop->getLevel())),
        .gemToDrag = holds(kComposedGem, 1) || holds(kLessonGem, kGemsToCompose),
        .zb004Owned = db().getEquip("ZB004").isOpen(),
        .zb004Worn = hero.wears("ZB004"),
        .zb005Worn = hero.wears("ZB005"),
    };
}

} // namespace tarnvale
