#include "native/battle/model/Crowding.h"

#include "native/battle/model/Stepper.h"

#include <algorithm>

namespace tarnvale::battle {
namespace {

constexpr std::size_t kNeighbours = 3;
constexpr float kElbowRoom = 80;
constexpr float kDepthRoom = 0.9f;
/// Bosses are too large to stand abreast.
constexpr float kBossRoom = 135;
/// Room is made only within this share of it, so that nobody sways between giving way and closing up.
constexpr float kTooClose = 0.85f;

constexpr float kSidestep = 1.2f; ///< depth a second
constexpr float kGivingWay = 110;

void sidestep(Unit& unit, int direction) {
    if (unit.isCombatant())
        unit.place.depth = std::clamp(unit.place.depth + float(direction) * kSidestep * kStep, -1.f, 1.f);
}

/// Of two who face the same way, the one who fights from further off belongs behind, or else the one who is there.
void formRanks(Unit& left, Unit& right, float room) {
    if (left.facing != right.facing)
        return;
    const bool leftBehind = left.reach() == right.reach() ? left.facing > 0 : left.reach() > right.reach();
    Unit& behind = leftBehind ? left : right;
    const Unit& ahead = leftBehind ? right : left;

    const auto forwards = float(behind.facing);
    if (const float pace = behind.body.walk * forwards; pace > 0)
        behind.body.walk = forwards * std::clamp(ahead.body.walk * forwards, 0.f, pace);
    const bool rooted = behind.helpless() || (behind.performing() && behind.performance.move->special);
    if (!rooted && (ahead.place.x - behind.place.x) * forwards < room * kTooClose)
        behind.body.jostle = -forwards * kGivingWay;
}

void makeRoom(Unit& left, Unit& right) {
    const float gap = right.place.x - left.place.x;
    if (left.role == Role::Boss && right.role == Role::Boss) {
        if (gap < kBossRoom)
            formRanks(left, right, kBossRoom);
        return;
    }
    const float apart = right.place.depth - left.place.depth;
    if (gap > kElbowRoom || std::abs(apart) > kDepthRoom || left.style().flies != right.style().flies)
        return;
    sidestep(left, -directionOf(apart));
    sidestep(right, directionOf(apart));
    if (left.role == Role::Soldier && right.role == Role::Soldier)
        formRanks(left, right, kElbowRoom);
}

} // namespace

void spreadOut(std::span<Unit* const> line) {
    for (std::size_t first = 0; first < line.size(); ++first)
        for (std::size_t second = first + 1; second <= first + kNeighbours && second < line.size(); ++second)
            makeRoom(*line[first], *line[second]);
}

} // namespace tarnvale::battle
