#pragma once

#include "native/db/MonsterData.h"

namespace tarnvale {

class CombatTask;
class ObstacleItem;

/// One piece of news from a battle. It is valid only while the callback that it is handed to runs.
class CombatEvent {
public:
    /// Each is told with what it carries. `getHp` is a percentage unless something else is said.
    enum class Type {
        HpChangeHero,          ///< `getHp`
        DataChangeHero,        ///< the player's coins have changed
        HpChangeSoldier,       ///< of a boss or the general: `getId` its kind, `getSoldierData`, `getHp`, `getOldHp`
        SoldierDead,           ///< `getId` its kind; in the duel, for bosses only, `getHp` counts the stage's fallen
        HpChangeGate,          ///< `getId` its side, `getItemData`, `getHp`
        MoveUpdate,            ///< the hero has moved
        CombatSucceed,         ///< in the duel `getHp` is the next stage; the coins are the caller's to work out
        CombatFailed,          ///< in the duel `getHp` counts the stages won
        NotifStartTask,        ///< `getId`, `getData`; the battle waits for `taskPlayFinish`
        NotifUpdateTaskTarget, ///< `getId`, `getData`
        NotifFinishTask,       ///< `getId`, `getData`; the battle waits for `taskPlayFinish`
        AttackSkillCallback,   ///< the screen should shake
        ObstacleStateChange,   ///< a trap starts to fall: `getId` its unit, `getItemData`
        ResumeCombo,           ///< `getHp` is the count
        ComboStar,             ///< `getHp` is 15, 45 or 80; `ComboEnd` follows before any task or outcome
        ComboEnd,
        AutoAddSoldier,
        AutoPutSkill,
        AutoPutCut,
        GreatSoldierIsDead, ///< `getQueue`
    };

    // What `getId` gives for a kind of unit, and for a side.
    static constexpr std::string_view kSoldier = "1";
    static constexpr std::string_view kBoss = "14";
    static constexpr std::string_view kGeneral = "17";
    static constexpr std::string_view kFriend = "friend";
    static constexpr std::string_view kEnemy = "enemy";

    struct Payload {
        std::string_view id;
        int hp = 0;
        int oldHp = 0;
        int queue = 0;
        const UnitRow* soldier = nullptr;
        const CombatTask* task = nullptr;
        ObstacleItem* item = nullptr;
    };

    explicit CombatEvent(Type type) : type_(type) {}
    CombatEvent(Type type, Payload payload) : type_(type), payload_(payload) {}

    Type type() const { return type_; }
    /// The type as a word: "hpChangeHero" and so on.
    std::string_view getEventName() const;

    std::string_view getId() const { return payload_.id; }
    int getHp() const { return payload_.hp; }
    int getOldHp() const { return payload_.oldHp; }
    /// The queue whose general is now up, or 0 when none is left.
    int getQueue() const { return payload_.queue; }

    // These throw `std::logic_error` for an event that carries no such thing.
    MonsterData getSoldierData() const;
    const CombatTask& getData() const;
    ObstacleItem& getItemData() const;

private:
    Type type_;
    Payload payload_{};
};

} // namespace tarnvale
