#pragma once

#include "native/db/ExpendData.h"
#include "native/db/GreatSoldierData.h"
#include "native/db/StoredIds.h"
#include "native/rules/EconomyRows.h"

namespace tarnvale {

/// The outcome of paying vitality.
enum class VitalityCharge { Paid = 0, Short = -3 };

/// The player and his hero: name, level, purse, and what he takes into battle. Setters take the new total.
class PlayerData : public RecordWithAdditions<PlayerData> {
public:
    static constexpr std::string_view kHeroId = "000001";

    PlayerData(DDbManager& db, Save& save);

    std::string_view getPlayerId() const { return kHeroId; }
    std::string getPlayerName() const { return name_.get(); }
    void setPlayerName(std::string name) { name_.set(std::move(name)); }
    int getVip() const { return vip_.get(); }
    void setVip(int level);

    /// Follows the experience only when `upgrade` is called.
    int getLevel() const { return level_.get(); }
    Amount getExp() const { return exp_.get(); }
    /// Experience stops growing when the top level's bar is full.
    void setExp(Amount total);
    /// The thresholds below and above the experience held; they move as soon as it crosses one.
    Amount getPreviousExp() const;
    Amount getMaxExp() const;
    /// Applies the level-ups that the experience has made due.
    void upgrade();

    /// The hero's own stats.
    Stats stats() const;
    /// With the worn pieces and their gems.
    Stats statsAddition() const;

    Amount getCoins() const { return coins_.get(); }
    void setCoins(Amount total) { coins_.set(total); }
    Amount getSilver() const { return silver_.get(); }
    void setSilver(Amount total) { silver_.set(total); }
    Amount balance(Currency currency) const { return currency == Currency::Silver ? getSilver() : getCoins(); }
    bool canAfford(Price price) const { return price.amount <= balance(price.currencyType); }
    /// Adds all three and applies any level-up.
    void receive(const Payout& payout);

    Amount getVitality() const { return vitality_.get(); }
    void setVitality(Amount total) { vitality_.set(total); }
    /// Takes all of `amount` or nothing.
    [[nodiscard]] VitalityCharge costVitality(Amount amount);
    ExpendData getVitalityExpend() const;
    Amount getProvender() const { return provender_.get(); }
    void setProvender(Amount total) { provender_.set(total); }
    ExpendData getProvenderExpend() const;

    std::vector<std::string> getEquipsList() const { return worn_.get(); }
    bool wears(std::string_view equipId) const { return worn_.contains(equipId); }
    /// Wears the piece, in place of the worn one of its kind.
    void setEquipId(std::string_view equipId);
    void removeEquipId(std::string_view equipId) { worn_.remove(equipId); }

    // The battle slots fill from the front and close up behind a removal. With every open slot taken, nothing is added.
    std::vector<std::string> getSkillsList() const { return skills_.get(); }
    int getSkillGrid() const { return skillSlots_.get(); }
    void openSkillButton();
    void setSkillId(std::string_view skillId);
    void removeSkillId(std::string_view skillId) { skills_.remove(skillId); }

    std::vector<std::string> getCorpsList() const { return troops_.get(); }
    int getCorpsGrid() const { return troopSlots_.get(); }
    void openCorpsButton();
    void setCorpsId(std::string_view troopId);
    void removeCorpsId(std::string_view troopId);

    // The id of a queue's general, or "" for none. `GreatSoldierData::setOpen` fills the queues.
    std::string getGreatSoldier1() const { return firstGeneral_.get(); }
    std::string getGreatSoldier2() const { return secondGeneral_.get(); }
    /// The general now deployed: the second when the first has fallen or there is no first.
    std::string getGreatSoldier() const;
    /// For the battle, which says `First` as it starts and `Second` when the first general falls. It is not saved.
    void deploy(Queue queue) { deployed_ = queue; }

    /// The textures, without extension, of the units met in a level (see `DDbManager::setLevelUnits`).
    std::vector<std::string> getLevelsMonsterResPath(std::string_view levelId) const;

private:
    friend class GreatSoldierData;
    friend class SoldierData;

    DDbManager& db_;
    Stored<std::string> name_;
    Stored<int> level_;
    Stored<int> vip_;
    Stored<Amount> exp_;
    Stored<Amount> coins_;
    Stored<Amount> silver_;
    Stored<Amount> vitality_;
    Stored<Amount> provender_;
    StoredIds worn_;
    StoredIds skills_;
    StoredIds troops_;
    Stored<int> skillSlots_;
    Stored<int> troopSlots_;
    Stored<std::string> firstGeneral_;
    Stored<std::string> secondGeneral_;
    Queue deployed_ = Queue::First;
};

} // namespace tarnvale
