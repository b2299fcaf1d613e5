// The rules of the trials, apart from their screen: the score table, the flight of a thrown animal, the spawner's
// choices, the clock's text and the score exchange.
#pragma once

#include "engine/system/Geometry.h"
#include "engine/system/Random.h"
#include "native/rules/Price.h"
#include "native/rules/Table.h"

#include <map>
#include <string>
#include <vector>

namespace tarnvale {

/// One animal of the trials.
struct TrialsScoreRow {
    std::string id;
    int score = 0;
    int bottom = 0; ///< It joins the run from this player level.
    int top = 0;
};

/// `trialsScore`, read once.
const Table<TrialsScoreRow>& trialsScore();

/// The monsters that a run of a player at that level throws up.
std::vector<std::string> monsterPool(int playerLevel);
/// Kills by monster id.
using KillTally = std::map<std::string, int>;
/// The points of a run; an id that has no row adds nothing.
Amount runPoints(const KillTally& tally);

// The kinds that are not monsters.
inline constexpr std::string_view kAmulet = "amulet";
inline constexpr std::string_view kBubble = "bubble";
inline constexpr std::string_view kBlood = "blood";
inline constexpr std::string_view kDevil = "devil";

/// Where and what the spawner throws.
struct Spawn {
    float x;          ///< From the play area's middle.
    int bornLine;     ///< 0 to 3.
    int escapeLine;   ///< 0 or 1.
    float upHeight;   ///< The apex, above the born line.
    float endHeight;  ///< Where it is lost, from the born line.
    std::string kind; ///< A monster id or a special.
    float lowerScale; ///< 0.5 in the first 20 s of a run, else 1.
};

/// The run's time from which animals fly at full speed.
inline constexpr double kFullSpeedAfter = 20;

Spawn planSpawn(engine::RandomStream& random, engine::Size visible, const std::vector<float>& bornY,
                const std::vector<float>& escapeY, const std::vector<std::string>& pool, double runTime);

/// A thrown animal's flight: up to its apex, then down and sideways until it is lost.
struct Flight {
    float upHeight_ = 0;
    float endHeight_ = 0;
    float speed_ = 1000;
    float G_ = 1000;
    float speedX_ = 190;
    engine::Vec2 position{0, 0};
    bool reachInflexion_ = false;
    bool stop_ = false;
    bool isReduce_ = false;
    float lowerScale_ = 1;

    /// Speeds by the drift (-1 leftwards, 1 rightwards) and the speed factor.
    void launch(engine::RandomStream& random, float x, float visibleWidth, float lowerScale);
    /// What happened in this step.
    enum class Event { None, Apex, Escaped };
    Event step(double dt);
    /// A bubble's slow-down; only the first acts.
    bool reduce();
};

/// The clock as "mm" and "ss". Once the time has run out it shows 00:00.
std::pair<std::string, std::string> clockText(double seconds);

/// Points into experience or silver, paid out when the exchange closes.
struct ScoreExchange {
    static constexpr Amount expScore_ = 1000, buyExp_ = 200, moneyScore_ = 10000, buyMoney_ = 80;

    Amount sumScore_ = 0;
    Amount getExp_ = 0;
    Amount getMoney_ = 0;

    /// Returns false, changing nothing, when the points fall short.
    bool exchange(bool forSilver);
};

} // namespace tarnvale
