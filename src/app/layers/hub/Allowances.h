// What the player is given for coming home, and for staying.
#pragma once

namespace tarnvale {

/// On another date than last time, makes the two stamina mails due again. The mailbox hands them out.
void recordDayAndGiveVit();

/// Mails a VIP his package and gives him its silver, unless he has had them today.
void vipMail();

/// Gives one point of vitality, up to the cap.
void regainVitality();

} // namespace tarnvale
