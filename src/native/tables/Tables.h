#pragma once

#include "engine/system/Service.h"
#include "native/rules/EconomyRows.h"
#include "native/rules/FighterRows.h"

namespace tarnvale {

/// The content of the tables under "tables/", as typed rows.
struct Content {
    HeroRow hero;
    Table<Amount> battleExp; ///< By level number: what a win on the first difficulty, or a sweep, is worth.
    Table<EquipRow> equipment;
    Table<GemRow> gems;
    Table<SkillRow> skills;
    Table<TroopRow> troops; ///< Family by family, tier by tier.
    Table<GeneralRow> generals;
    Table<UnitRow> otherUnits;

    PriceList prices;
    Table<PlantRow> plants;
    Table<CalendarRow> calendar;
    Table<TaskRow> dailyTasks;
    Table<TaskRow> trophies;
    Table<StaminaMailRow> staminaMails;
    Table<Payout> vipPackages; ///< By VIP level.

    /// Reads every table through `Files`. Throws `engine::Error`, naming the file.
    static Content read();

    const TroopRow& troop(TroopFamily family, int tier) const;
    /// The troop, general or other figure with that id, or null.
    const UnitRow* findUnit(std::string_view id) const;
};

/// The running game's content. It needs no save, only `Files`.
class Tables : public engine::Service<Tables>, public Content {
public:
    Tables() : Content(read()) {}

    static const Tables& current() { return Service::current(); }
};

} // namespace tarnvale
