/*
 * Keeps a countdown for troops, one for each skill and one for the strike. Every press first
 * checks its countdown, and restarts it in full only when the press succeeds, so `refill` has to
 * run between presses for time to pass.
 */
#include "native/battle/rehearsal/Buttons.h"

namespace tarnvale::battle {
namespace {

constexpr float kTroopRefill = 10;
constexpr int kMostFriends = 15;
constexpr int kEnemiesWorthASkill = 4;
constexpr float kStrikeRefill = 36;

} // namespace

// The strike starts empty, while troops and skills are ready at once. A skill id that the content
// lacks throws here.
Buttons::Buttons(const Loadout& loadout, const Content& content) : strikeLeft_(kStrikeRefill) {
    for (const Loadout::Companion& troop : loadout.troops)
        troops_.push_back(troop.id);
    for (const Loadout::Skill& skill : loadout.skills)
        skills_.push_back({.id = skill.id, .cooldown = float(content.skills.at(skill.id).cdTime)});
}

void Buttons::refill(float seconds) {
    troopLeft_ -= seconds;
    strikeLeft_ -= seconds;
    for (Skill& skill : skills_)
        skill.left -= seconds;
}

std::optional<std::string> Buttons::pressTroop(int friends) {
    if (troops_.empty() || troopLeft_ > 0 || friends >= kMostFriends)
        return {};
    troopLeft_ = kTroopRefill;
    // Troops take turns in loadout order: with three of them the indices run 0, 1, 2, 0.
    return troops_[summoned_++ % troops_.size()];
}

void Buttons::pressSkill(int enemies, bool boss, const std::function<bool(const std::string&)>& cast) {
    const auto ready = std::ranges::find_if(skills_, [](const Skill& skill) { return skill.left <= 0; });
    // `cast` comes last, so it is tried only when the rest holds; a refused cast leaves the skill
    // ready.
    if ((boss || enemies >= kEnemiesWorthASkill) && ready != skills_.end() && cast(ready->id))
        ready->left = ready->cooldown;
}

bool Buttons::pressStrike() {
    if (strikeLeft_ > 0)
        return false;
    strikeLeft_ = kStrikeRefill;
    return true;
}

} // namespace tarnvale::battle
