/*
 * Decides when the stamina mails come and go and which mails pay: staminaStep works from the
 * windows and their preference keys, isClaimable from the mail alone.
 */
#include "app/objects/rewards/MailRules.h"

#include "app/common/Services.h"

namespace tarnvale {
namespace {

struct Window {
    StaminaMail mail;
    std::string_view key;
    int firstHour; ///< It opens on the hour.
    int lastHour;  ///< It closes a minute after this hour.
};

constexpr Window kWindows[] = {
    {StaminaMail::Noon, kNoonMailKey, 12, 14},
    {StaminaMail::Evening, kEveningMailKey, 18, 20},
};

bool isInside(const Window& window, const engine::LocalTime& now) {
    // The last hour counts for its first minute alone: a window from 12 to 14 takes 14:00 and
    // refuses 14:01.
    return (now.hour >= window.firstHour && now.hour < window.lastHour) ||
           (now.hour == window.lastHour && now.minute == 0);
}

} // namespace

void staminaStep(const engine::LocalTime& now) {
    for (const Window& window : kWindows) {
        if (!isInside(window, now)) {
            db().setMailState(window.mail, MailState::Withdrawn);
        } else if (prefs().getInteger(window.key, int(StaminaGift::Due)) == int(StaminaGift::Due)) {
            // A key that has never been written counts as Due. Given is stored along with the new
            // state, so another opening inside the window doesn't renew the mail.
            db().setMailState(window.mail, MailState::New);
            prefs().setInteger(window.key, int(StaminaGift::Given));
        }
    }
}

bool isClaimable(const MailData& mail) {
    switch (mail.getTrigger()) {
    case MailTrigger::Activity:
    case MailTrigger::Advert: return false;
    default: return mail.getState() < MailState::Claimed;
    }
}

} // namespace tarnvale
