// The mailbox's rules, apart from its screens.
#pragma once

#include "engine/system/Clock.h"
#include "native/db/MailData.h"

namespace tarnvale {

/// Makes each stamina mail available at the first opening of the mailbox inside its window, at most once a day, and
/// withdraws it at any opening outside its window.
void staminaStep(const engine::LocalTime& now);

/// Whether a claim of the mail pays anything and closes it.
bool isClaimable(const MailData& mail);

/// Whether the mail may be swiped away.
inline bool isDeletable(const MailData& mail) {
    return mail.getState() >= MailState::Claimed;
}

} // namespace tarnvale
