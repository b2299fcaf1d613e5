/*
 * Asks about a troop's change into its next form and carries it out. The dialog opens whether or
 * not the troop is ready, with a text to match, and the OK callback checks everything again when
 * it runs. One price, worked out before the dialog, serves both the question and the charge.
 */
#include "app/objects/hero/Mutation.h"

#include "app/common/CommonUtil.h"
#include "app/common/Currencies.h"
#include "app/common/Version.h"
#include "app/objects/hero/AberranceLayer.h"
#include "app/objects/hero/SlotDrag.h"
#include "native/db/DPriceData.h"
#include "native/rules/Limits.h"
#include "native/tables/Tables.h"

namespace tarnvale {
namespace {

constexpr std::array<Amount, 3> kPriceByTier{50, 90, 150};
constexpr std::array<std::string_view, 3> kFirstPackageTroops{"GW001", "GW002", "GW003"};

bool mayMutate(const SoldierData& troop) {
    return troop.getStrengthenNum() >= kMaxStrengthen && troop.getLevel() < kMaxTroopTier;
}

std::string question(const SoldierData& troop, Price price) {
    // The dialog still has its OK with this text; the callback then finds mayMutate() false and
    // goes back without charging.
    if (troop.getStrengthenNum() < kMaxStrengthen)
        return "士兵需要升级至满级才能进行变异！";
    return fmt::format("是否花{}{}变异该佣兵？", price.amount, currencyWord(price.currencyType));
}

} // namespace

Price mutationPrice(int tier) {
    // Tier 1 reads index 0 and costs 50, tier 3 costs 150. A tier outside 1 to 3 makes at() throw.
    return {DPriceData::soldierVariation(tier).currencyType, kPriceByTier.at(std::size_t(tier) - 1)};
}

void startMutation(CorpsHost& host, Mutant& caller) {
    SoldierData& troop = caller.troop();
    TitleBgLayer& frame = host.hostFrame();
    // While isFistVersion() holds, only the three listed ids get past this point.
    if (isFistVersion() && std::ranges::find(kFirstPackageTroops, troop.getId()) == kFirstPackageTroops.end()) {
        frame.addChild(CommonUtil::confirm2());
        return;
    }
    const Price price = mutationPrice(troop.getLevel());
    // Frame and caller are held by handles, as either may go before OK is pressed. Mutant is not a
    // Node, hence the dynamic_cast; a caller that is no Node gives an empty handle, and OK does
    // nothing. The host and the troop are plain references and must outlive the dialog.
    const auto onOk = [&host, &troop, price, home = Handle(&frame),
                       mutant = Handle<Node>(dynamic_cast<Node*>(&caller)).as<Mutant>()] {
        if (!mutant || !home)
            return OkSound::No;
        if (!mayMutate(troop)) {
            home->back();
            return OkSound::No;
        }
        // The balance is the one of this moment, not of when the question was put.
        if (!player().canAfford(price)) {
            home->back();
            host.prompt();
            return OkSound::No;
        }
        // The slot is looked up before advance(), while the troop still has the id that the slot
        // holds.
        const std::optional<int> slot = host.slots().slotOf(troop.getId());
        const std::string& nextId = Tables::current().troop(troop.getType(), troop.getLevel() + 1).id;
        // The last test before anything changes: a failed charge leaves troop and slot as they
        // were.
        if (!consumption(price, "bianyi" + nextId))
            return OkSound::No;
        troop.advance();
        // Slots store ids, so without this the slot would go on naming the old form.
        if (slot)
            host.slots().record(*slot).id = troop.getId();
        updateParticle(mutant->corpsIcon());
        host.showText("变异成功");
        db().saveIllustrate(troop.getId(), Illustrate::Owned);
        mutant->redrawAfterMutation();
        home->resTitle->updateValue();
        host.createCorpsAnimation(troop);
        playSound(KSOUND::CORPSCG);
        home->back();
        return OkSound::Silent;
    };
    const auto onClose = [home = Handle(&frame)] {
        if (home)
            home->back();
    };
    frame.addLayer(create<AberranceLayer>(MutationParams{.content = question(troop, price),
                                                         .level = troop.getLevel(),
                                                         .type = troop.getType(),
                                                         .okCallback = onOk,
                                                         .closeCallback = onClose}));
}

} // namespace tarnvale
