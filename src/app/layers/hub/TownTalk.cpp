/*
 * Picks a remark in a fixed order: a stored battle result, then the first shortage that applies,
 * then a random tip. The result lives in the preferences rather than in the object, which is why a
 * const method can use it up.
 */
#include "app/layers/hub/TownTalk.h"

#include "app/common/Ui.h"

namespace tarnvale {
namespace {

// Each is the most that still worries him.
constexpr Amount kLastProvender = 4;
constexpr Amount kLowProvender = 19;
constexpr Amount kLowSilver = 100;
constexpr Amount kLowCoins = 1000;

// The tests run from most to least pressing and the first match wins: 4 provender gives
// LastProvender, 5 gives LowProvender, and 20 with 100 silver gives LowSilver.
std::optional<Remark> worry() {
    const Amount provender = player().getProvender();
    if (provender <= 0)
        return Remark::NoProvender;
    if (provender <= kLastProvender)
        return Remark::LastProvender;
    if (provender <= kLowProvender)
        return Remark::LowProvender;
    if (player().getSilver() <= kLowSilver)
        return Remark::LowSilver;
    if (player().getCoins() <= kLowCoins)
        return Remark::LowCoins;
    return std::nullopt;
}

} // namespace

std::optional<std::string> TownTalk::line(std::string_view generalId, Remark remark) const {
    const auto found = lines_.mainTownTalk.find(generalId);
    return found == lines_.mainTownTalk.end() ? std::nullopt : std::optional(found->second.row(int(remark)));
}

std::optional<std::string> TownTalk::nextLine(std::string_view generalId) const {
    if (const auto result = BattleResult(prefs().getInteger(kBattleResultKey)); result != BattleResult::None) {
        // Leaves before the result is cleared, so it waits for a general who has lines.
        if (!lines_.mainTownTalk.contains(generalId))
            return std::nullopt;
        prefs().setInteger(kBattleResultKey, int(BattleResult::None));
        if (result != BattleResult::Victory && result != BattleResult::Defeat)
            return std::nullopt;
        return line(generalId, result == BattleResult::Victory ? Remark::Victory : Remark::Defeat);
    }
    if (const auto remark = worry())
        return line(generalId, *remark);
    return dice().pick(lines_.randomTalk);
}

} // namespace tarnvale
