#include "app/layers/hub/Allowances.h"

#include "app/common/Currencies.h"
#include "app/common/Ui.h"
#include "app/configs/GameTables.h"
#include "engine/system/Clock.h"

namespace tarnvale {
namespace {

constexpr std::string_view kLastDayKey = "day";
/// By VIP level, from 0.
constexpr std::array<Amount, kMaxVip + 1> kVipSilver{0, 50, 100, 150};

} // namespace

void recordDayAndGiveVit() {
    // The whole date, so that coming back on the same day of a later month counts as another day.
    const int today = Clock::current().localTime().dayNumber();
    if (prefs().getInteger(kLastDayKey) == today)
        return;
    prefs().setString(kLastDayKey, std::to_string(today));
    prefs().setInteger(kNoonMailKey, int(StaminaGift::Due));
    prefs().setInteger(kEveningMailKey, int(StaminaGift::Due));
}

void vipMail() {
    const int vip = player().getVip();
    if (vip == 0 || prefs().getBool(vipReward))
        return;
    const VipMailRow& mail = tables().vipDayReward.row(vip);
    db().createMail({.title = mail.name, .content = mail.des, .trigger = mail.trigger, .item = mail.prop});
    prefs().setBool(vipReward, true);
    addSilver(kVipSilver.at(std::size_t(vip)));
}

void regainVitality() {
    if (player().getVitality() < player().getVitalityExpend().getUpper())
        addVitality(1);
}

} // namespace tarnvale
