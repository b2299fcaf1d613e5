/*
 * Decides what a trials run throws, moves it through the air and turns kills into points and
 * rewards. planSpawn draws a throw; its heights must be in the Flight before launch derives speeds
 * and gravity, and step then carries it to Apex and later Escaped. The draws come from the stream
 * passed in, so changing their order changes what a seed gives.
 */
#include "app/objects/modes/TrialsRules.h"

#include "native/tables/TableReading.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace tarnvale {
namespace {

constexpr float kSpawnSpread = 0.45f;
constexpr float kDriftInwardsFrom = 0.2f;
constexpr float kApexMargin = 39;
constexpr double kMonsterShare = 0.95;
constexpr float kSlowDown = 20;
constexpr int kSlowestX = 95;
constexpr int kFastestX = 190;
constexpr std::string_view kSpecials[] = {kAmulet, kBubble, kBlood, kDevil};

} // namespace

const Table<TrialsScoreRow>& trialsScore() {
    static const Table<TrialsScoreRow> table = readTable("tables/app/trials_score.json", [](const engine::Json& row) {
        const engine::Json& range = row.at("levelRange");
        return TrialsScoreRow{.id = row.at("id").get<std::string>(),
                              .score = row.at("score").get<int>(),
                              .bottom = range.at("bottom").get<int>(),
                              .top = range.at("top").get<int>()};
    });
    return table;
}

// Only bottom gates a row, so an animal stays in the pool at every level from there up.
std::vector<std::string> monsterPool(int playerLevel) {
    std::vector<std::string> pool;
    for (const TrialsScoreRow& row : trialsScore())
        if (row.bottom <= playerLevel)
            pool.push_back(row.id);
    return pool;
}

Amount runPoints(const KillTally& tally) {
    Amount points = 0;
    for (const auto& [id, kills] : tally)
        if (const TrialsScoreRow* row = trialsScore().find(id))
            points += Amount(row->score) * kills;
    return points;
}

// Needs at least one entry in bornY and in escapeY, since an index is drawn into each. Heights are
// measured from the born line because a flight starts at y 0.
Spawn planSpawn(engine::RandomStream& random, engine::Size visible, const std::vector<float>& bornY,
                const std::vector<float>& escapeY, const std::vector<std::string>& pool, double runTime) {
    Spawn spawn;
    spawn.x = random.uniform(-kSpawnSpread, kSpawnSpread) * visible.width;
    spawn.bornLine = random.between(0, int(bornY.size()) - 1);
    const float bornAt = bornY[spawn.bornLine];
    // With a visible height of 640 and a born line at -300 this is 320 - 39 + 300 = 581, so the
    // apex lies between 290.5 and 581 above the born line and stays clear of the top edge.
    const float highest = visible.height / 2 - kApexMargin - bornAt;
    spawn.upHeight = random.uniform(highest / 2, highest);
    spawn.escapeLine = random.between(0, int(escapeY.size()) - 1);
    spawn.endHeight = escapeY[spawn.escapeLine] - bornAt;
    spawn.kind = random.uniform() <= kMonsterShare ? random.pick(pool) : std::string(random.pick(kSpecials));
    spawn.lowerScale = runTime < kFullSpeedAfter ? 0.5f : 1.f;
    return spawn;
}

void Flight::launch(engine::RandomStream& random, float x, float visibleWidth, float lowerScale) {
    // Near the sides the drift is turned towards the middle: on a width of 1000, an x of 300 goes
    // left and -300 goes right. Closer than 200 the side is drawn.
    const bool leftwards = std::abs(x) >= kDriftInwardsFrom * visibleWidth ? x > 0 : random.between(0, 1) == 0;
    speedX_ = float(leftwards ? random.between(-kFastestX, -kSlowestX) : random.between(kSlowestX, kFastestX));
    lowerScale_ = lowerScale;
    speedX_ *= lowerScale;
    speed_ *= lowerScale;
    // Gravity follows from v² = 2gh, so the speed factor alters the duration and not the apex: for
    // a height of 400, speed 1000 gives 1250 and 0.8 s, speed 500 gives 312.5 and 1.6 s.
    G_ = speed_ * speed_ / (2 * upHeight_);
}

Flight::Event Flight::step(double dt) {
    if (stop_)
        return Event::None;
    const float t = float(dt);
    Event event = Event::None;
    if (!reachInflexion_) {
        speed_ -= G_ * t;
        position.y += speed_ * t - G_ * t * t / 2;
        // The steps add up to a little less than upHeight_, so the speed running out also ends the
        // climb, and the height is then set exactly.
        if (position.y >= upHeight_ || speed_ <= 0) {
            position.y = upHeight_;
            reachInflexion_ = true;
            event = Event::Apex;
        }
    } else {
        speed_ += G_ * t;
        position.y -= speed_ * t + G_ * t * t / 2;
        if (position.y <= endHeight_) {
            stop_ = true;
            event = Event::Escaped;
        }
    }
    position.x += speedX_ * t;
    return event;
}

bool Flight::reduce() {
    // A second slow-down would divide by 20 again. The result lets the caller start its blinking
    // just once.
    if (isReduce_)
        return false;
    isReduce_ = true;
    G_ /= kSlowDown;
    speed_ /= kSlowDown;
    speedX_ /= kSlowDown;
    return true;
}

std::pair<std::string, std::string> clockText(double seconds) {
    // Both parts round down: 75.9 gives "01" and "15".
    const double shown = std::max(seconds, 0.0);
    const int minutes = int(std::floor(shown / 60));
    const int rest = int(std::floor(std::fmod(shown, 60)));
    return {fmt::format("{:02}", minutes), fmt::format("{:02}", rest)};
}

bool ScoreExchange::exchange(bool forSilver) {
    const Amount cost = forSilver ? moneyScore_ : expScore_;
    // Each call trades one fixed bundle, and an exact sum is enough: 2500 points buy experience
    // twice, leaving 500, and a third try fails.
    if (sumScore_ < cost)
        return false;
    sumScore_ -= cost;
    (forSilver ? getMoney_ : getExp_) += forSilver ? buyMoney_ : buyExp_;
    return true;
}

} // namespace tarnvale
