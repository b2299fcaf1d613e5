/*
 * Carries a fight through the stage's frames: `runFrame` takes the steps that are due, counts and
 * relays the events of each, and then has the view draw the state between two steps. Events leave
 * through `relay`, which derived nodes extend, and `send`, which hands them to the one callback.
 * The static methods turn the player's records into a loadout and an army, so they work before a
 * battle exists.
 */
#include "native/battle/BattleNode.h"

#include "engine/system/Error.h"
#include "native/battle/view/BattleView.h"
#include "native/battle/view/Scenery.h"
#include "native/db/DDbManager.h"
#include "native/platform/DCommon.h"

namespace tarnvale {
namespace {

using battle::Event;
using battle::Role;
using Type = CombatEvent::Type;

// A role other than `Boss` and `General` comes out as `kSoldier`, and so would one added later.
std::string_view kindOf(const battle::Unit& unit) {
    if (unit.role == Role::Boss)
        return CombatEvent::kBoss;
    return unit.role == Role::General ? CombatEvent::kGeneral : CombatEvent::kSoldier;
}

} // namespace

BattleNode::BattleNode(std::unique_ptr<battle::Battle> battle, std::string heroModel) : battle_(std::move(battle)) {
    const battle::Looks& looks = BattleTables::current().looks;
    // The lambda holds `looks` by reference, so the tables must outlive the view; the hero's path
    // is moved in and belongs to the lambda.
    view_ = add<battle::BattleView>(
        *battle_, looks, [&looks, heroModel = std::move(heroModel)](const battle::Fighter& fighter) {
            if (fighter.id == battle::Muster::kHeroId)
                return heroModel;
            return fighter.id == battle::Muster::kTravellerId ? looks.traveller : DCommon::resource(fighter.id);
        });
    everyFrame([this](engine::Seconds elapsed) { runFrame(elapsed); });
}

void BattleNode::setMapWidth(float width) {
    battle_->setWidth(width);
    redraw();
}

std::vector<engine::Rect> BattleNode::dangerOnScreen() const {
    return view_ ? view_->dangerMarks().shownOnScreen() : std::vector<engine::Rect>{};
}

battle::Loadout BattleNode::playersLoadout() {
    DDbManager& db = DDbManager::getShareInstance();
    const PlayerData& player = db.player();
    battle::Loadout loadout{.hero = player.statsAddition()};
    for (const std::string& id : player.getSkillsList())
        loadout.skills.push_back({id, db.getSkill(id).getSkillLevel()});
    for (const std::string& id : player.getCorpsList())
        loadout.troops.push_back({id, db.getSoldier(id).statsAddition()});
    // The queue number follows the place, not the generals found: if the first place yields no
    // general, the second still goes to queue 2 and queue 1 is left unset.
    for (int queue = 1; const std::string& id : {player.getGreatSoldier1(), player.getGreatSoldier2()}) {
        if (const GreatSoldierData* general = db.getGreatSoldier(id))
            loadout.generals[queue] = {id, general->stats()};
        ++queue;
    }
    return loadout;
}

std::vector<std::string> BattleNode::effectsAhead(std::span<const battle::Fighter> foes) {
    return battle::effectSkeletonsOf(BattleTables::current().looks, armyOf(PlayerData::kHeroId), foes);
}

std::span<const std::string_view> BattleNode::picturesShown() {
    return battle::BattleView::kPictures;
}

battle::Muster BattleNode::muster() {
    return {Tables::current(), BattleTables::current()};
}

// `playersLoadout` takes no id and reads the one player's records, so another id has to be refused
// here or it would silently get this hero's army.
battle::Army BattleNode::armyOf(std::string_view heroId) {
    if (heroId != PlayerData::kHeroId)
        throw engine::Error("there is no hero \"{}\"", heroId);
    return muster().army(playersLoadout());
}

void BattleNode::relay(const Event& event) {
    using enum Event::Kind;
    // `autoMode_` stays `Story` until `setAutoCombat` changes it. In the other mode the wishes for
    // a troop and a strike are dropped.
    const bool hasArmy = autoMode_ == AutoCombatMode::Story;
    switch (event.kind) {
    case Arrived: return DDbManager::getShareInstance().saveIllustrate(event.unit->fighter->id, Illustrate::Seen);
    case LifeChanged: return relayLife(event);
    case Fell: return send(Type::SoldierDead, {.id = kindOf(*event.unit), .hp = event.value});
    case Jolt: return send(Type::AttackSkillCallback);
    case WantsTroop: return hasArmy ? send(Type::AutoAddSoldier) : void();
    case WantsSkill: return send(Type::AutoPutSkill);
    case WantsStrike: return hasArmy ? send(Type::AutoPutCut) : void();
    case Won: return send(Type::CombatSucceed, {.hp = event.value});
    case Lost: return send(Type::CombatFailed, {.hp = event.value});
    default: return;
    }
}

// Nothing is queued: the callback runs to its end inside this call, so a pause it asks for is
// already in force when the caller goes on. Without a callback the event is lost.
void BattleNode::send(Type type, CombatEvent::Payload payload) const {
    if (callback_)
        callback_(CombatEvent(type, payload));
}

void BattleNode::redraw() {
    view_->show(stepper_.blend(), battle_->takeCues());
    view_->setPaused(paused_);
}

// While paused, the elapsed time never reaches the stepper, so no backlog of steps builds up to be
// run on resuming.
void BattleNode::runFrame(engine::Seconds elapsed) {
    if (paused_)
        return;
    // A handler may pause the battle or take it off the stage; the steps that were still due are dropped then.
    for (int steps = stepper_.advance(elapsed.count()); steps > 0 && !paused_ && isOnStage(); --steps) {
        battle_->step();
        // All events of a step are relayed even if a handler pauses on the first of them; the
        // pause is looked at before the next step.
        for (const Event& event : battle_->takeEvents()) {
            statistics_.count(event);
            relay(event);
        }
    }
    // `exchange` stores the new x and gives the one last reported, so a frame sends at most one
    // `MoveUpdate`. A hero drawn at 120 and then at 123 causes one; standing at 123 in the next
    // frame causes none.
    if (const float x = hero_.getPositionX(); std::exchange(reportedX_, x) != x)
        send(Type::MoveUpdate);
    redraw();
}

void BattleNode::relayLife(const Event& event) const {
    const battle::Unit& unit = *event.unit;
    if (unit.role == Role::Hero)
        return send(Type::HpChangeHero, {.hp = event.value});
    send(Type::HpChangeSoldier, {.id = kindOf(unit),
                                 .hp = event.value,
                                 .oldHp = event.before,
                                 .soldier = Tables::current().findUnit(unit.fighter->id)});
}

// The view is told directly because `runFrame` returns before its redraw while the node is paused.
void BattleNode::setPaused(bool paused) {
    paused_ = paused;
    view_->setPaused(paused);
}

} // namespace tarnvale
