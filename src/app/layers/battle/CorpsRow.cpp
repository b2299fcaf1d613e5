/*
 * Lays out a tablet for each troop in the player's list and summons troops from it, by a press or
 * by automatic play. Both ways end in summon, which empties all the bars and adds a friend to the
 * battle. build must run once and first: it fills corpsButton_ in row order and sortCorpsButton_
 * with indices into it.
 */
#include "app/layers/battle/CorpsRow.h"

#include "app/layers/battle/CombatUiLayer.h"
#include "app/layers/battle/HudButton.h"
#include "native/battle/DCombatManagerNode.h"
#include "native/db/DCupTaskManager.h"

#include <fmt/core.h>

namespace tarnvale {

namespace {
constexpr float kIconStep = 128;
constexpr float kRowY = 67;
constexpr float kTroopFaceY = 74; ///< The face's centre on its tablet.
} // namespace

void CorpsRow::build() {
    const std::vector<std::string> ids = player().getCorpsList();
    // With 4 troops the first tablet lies 156 left of the screen's centre (100 - 256), and the
    // others follow 128 apart.
    const float first = screenCentre().x + 100 - float(ids.size()) * 64;
    // The faces lie over all the tablets, so that the row is drawn in two batches.
    const auto tablets = hud_.mainLayer_->add<Node>();
    const auto faces = hud_.mainLayer_->add<Node>();
    for (std::size_t slot = 0; slot < ids.size(); ++slot) {
        const std::string& id = ids[slot];
        const auto button = tablets->add<Sprite>("UI_ui_bg2.png");
        button->setName("corps_" + id);
        button->setPosition({first + float(slot) * kIconStep, kRowY});
        const auto face = faces->add<Sprite>(fmt::format("UI_ui_{}.png", id));
        face->setPosition(button->position() + Vec2(0, kTroopFaceY - button->contentSize().height / 2));
        SoldierData& troop = db().getSoldier(id);
        corpsButton_.push_back({id, button, face, RefillBar(*face), troop.getCdTime(), troop.getStrengthenNum()});
        hud_.taskObject_ = face;

        // The handler captures the slot and not a reference, since corpsButton_ may reallocate as
        // later troops are added.
        onHudPress(
            button,
            [this, slot] {
                if (corpsButton_[slot].bar.isReady())
                    summon(corpsButton_[slot], true);
            },
            face);
    }
    for (std::size_t index = 0; index < corpsButton_.size(); ++index)
        sortCorpsButton_.push_back(index);
    // Strengths of 2, 5 and 2 give the order 1, 0, 2, as ties keep their place in the row. Only
    // indices are sorted, because the press handlers rely on the slots staying put.
    std::ranges::stable_sort(sortCorpsButton_, std::greater{},
                             [this](std::size_t index) { return corpsButton_[index].strengthen; });
}

void CorpsRow::summon(Icon& icon, bool byHand) {
    for (Icon& each : corpsButton_) {
        each.bar.setPercent(0);
        each.bar.refill(kRefill);
    }
    if (CombatUiCallback* controller = hud_.callback())
        if (DCombatManagerNode* battle = controller->combatManager())
            battle->addFriend(icon.object, "");
    if (byHand)
        DCupTaskManager::getInstance().statistics(TaskEvent::TroopSummoned, 1, "0");
}

void CorpsRow::autoAddSoldier() {
    CombatUiCallback* controller = hud_.callback();
    // The empty check also guards the index and the modulo below. The limit on friends binds
    // automatic play, and summon does not test it.
    if (corpsButton_.empty() || !controller || controller->getFriendsNum() >= kMostFriends)
        return;
    Icon& icon = corpsButton_[sortCorpsButton_[std::size_t(soldierIndex_ - 1)]];
    if (!icon.bar.isReady())
        return;
    shrinkAction(*icon.button);
    shrinkAction(*icon.face);
    summon(icon, false);
    // Counts from 1 and wraps: with 3 troops, 3 % 3 + 1 is 1 again. It moves only after a summon,
    // so a troop whose bar is not ready keeps its turn.
    soldierIndex_ = soldierIndex_ % int(corpsButton_.size()) + 1;
}

void CorpsRow::pause() {
    for (Icon& icon : corpsButton_)
        icon.bar.pause();
}

void CorpsRow::resume() {
    for (Icon& icon : corpsButton_)
        icon.bar.resume();
}

} // namespace tarnvale
