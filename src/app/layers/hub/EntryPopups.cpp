/*
 * Picks the popups for an entry to the hub. queueEntryPopups gathers the candidates in a fixed
 * order, leaving out those switched off in the preferences, and takeTurn chooses at most two. The
 * place in a longer queue is kept in the preferences between entries.
 */
#include "app/layers/hub/EntryPopups.h"

namespace tarnvale {
namespace {

constexpr std::string_view kNextPopupKey = "showCount";
constexpr int kPopupsPerEntry = 2;
constexpr int kLastNewcomerDay = 6;

bool takeLoginGreeting() {
    // Clears the flag it finds, so the same day isn't greeted again.
    for (ContLoginData* day : db().getContLoginList()) {
        if (day->getCurrent()) {
            day->setCurrent(false);
            return true;
        }
    }
    return false;
}

} // namespace

PopupQueue queueEntryPopups() {
    PopupQueue queue;
    const auto offer = [&](ScreenId<LayerObj> popup, std::string_view offKey) {
        if (!prefs().getBool(offKey))
            queue.push_back(popup);
    };

    const auto day = prefs().getInteger(kLoginDayKey, 1);
    if (takeLoginGreeting()) {
        queue.push_back(kContinuousLogLayer);
    } else if (day == 1) {
        offer(kActivityLayer, kActivityOffKey);
        offer(kActivityLayer1, kActivity1OffKey);
    } else if (day > 1 && day <= kLastNewcomerDay) {
        offer(kActivityLayer2, kActivity2OffKey);
    }
    if (!prefs().getBool(DAYSURPRISENODE))
        offer(kActivityLayer3, kActivity3OffKey);
    offer(kActivityLayer5, kActivity5OffKey);
    offer(kActivityLayer6, kActivity6OffKey);
    return queue;
}

PopupQueue takeTurn(const PopupQueue& activitysList) {
    const Table queue(activitysList);
    std::int64_t next = queue.size() > kPopupsPerEntry ? prefs().getInteger(kNextPopupKey, 1) : 1;
    PopupQueue turn;
    while (std::ssize(turn) < std::min(queue.size(), kPopupsPerEntry)) {
        // Rows count from 1 and the turn wraps round. With five popups and 5 saved, it takes row
        // 5, wraps, takes row 1 and leaves 2 saved.
        if (next < 1 || next > queue.size())
            next = 1;
        turn.push_back(queue.row(int(next++)));
        prefs().setInteger(kNextPopupKey, next);
    }
    return turn;
}

} // namespace tarnvale
