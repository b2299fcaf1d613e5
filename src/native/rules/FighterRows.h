// The rows that say how strong the hero, his belongings and his companions are.
#pragma once

#include "native/rules/Price.h"
#include "native/rules/Stats.h"
#include "native/rules/Table.h"

namespace tarnvale {

/// Stats that rise evenly from a first level to a last.
struct Growth {
    Stats first;
    Stats last;
};

/// What a hero level takes to reach, and what battles cost at it.
struct HeroLevelRow {
    int level = 1;
    Amount exp = 0; ///< The total at which the level is reached.
    int vitalityCost = 0;
    int vitalityCap = 0;
    int provenderCost = 0;
    int provenderCap = 0;
};

/// What a new player starts with.
struct NewPlayerRow {
    Amount coins = 0;
    Amount silver = 0;
    Amount vitality = 0;
    Amount provender = 0;
    std::string equip;
    std::string skill;
    std::string troop;
};

/// The hero without his equipment.
struct HeroRow {
    Growth growth;
    Table<HeroLevelRow> levels;
    NewPlayerRow newPlayer;
};

enum class EquipKind { Weapon = 1, Helmet, Armour, Pants, Mantle };

/// A piece of equipment.
struct EquipRow {
    std::string id;
    std::string name;
    EquipKind kind = EquipKind::Weapon;
    int openLevel = 0; ///< Shown as the level at which it usually arrives; 0 for a piece that is only sold.
    Growth growth;
};

enum class GemType { Life = 1, Attack, Defence, Speed, Dodge, Crit, Agile, CritAndDefence, AnimalHeart, SpiritHeart };

/// A gem of one kind and level.
struct GemRow {
    std::string id;
    std::string name;
    GemType type = GemType::Life;
    int level = 1;
    Stats percent;                   ///< What it adds to each stat of the piece that holds it.
    std::vector<std::string> recipe; ///< The gems it is composed from, sorted; empty for a raw gem.
    Amount expense = 0;              ///< The coins that composing it costs.
};

enum class SkillType { Attack = 1, Control, Support, Heal };

/// A skill of the hero's.
struct SkillRow {
    std::string id;
    std::string name;
    SkillType type = SkillType::Attack;
    int openLevel = 1;
    double cdTime = 0; ///< Seconds before it can be cast again.
    Table<int> power;  ///< By level.
};

/// Any figure of the cast: its name and the base name of its skeleton.
struct UnitRow {
    std::string id;
    std::string name;
    std::string skeleton;
};

enum class TroopFamily { Rat = 1, Duck, Chicken, Alpaca, Bear, Rhino, Bat };

/// One tier of one troop family.
struct TroopRow : UnitRow {
    TroopFamily family = TroopFamily::Rat;
    int tier = 1;
    int openLevel = 1;
    Stats stats; ///< At strengthen level 0.
    int percentPerStrengthen = 0;
    int reverseDodge = 0; ///< Taken off the target's dodge.
    int reverseCrit = 0;  ///< Taken off the attacker's crit.
    int attackDistance = 0;
    double cdTime = 0; ///< Seconds before another can be summoned.
    bool isAttackGroup = false;
};

/// A famous general.
struct GeneralRow : UnitRow {
    int star = 0;
    Stats stats; ///< At level 1 and step 1.
    int percentPerLevel = 0;
    int percentPerStep = 0;
    int attackDistance = 0;
};

} // namespace tarnvale
