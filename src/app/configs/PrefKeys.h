// The keys of `PrefStore` that more than one feature uses. Saves hold these texts.
#pragma once

#include <string_view>

namespace tarnvale {

// Purchases.
inline constexpr std::string_view VITALITYKING = "vitalityKing";           ///< No battle costs vitality.
inline constexpr std::string_view DAYSURPRISENODE = "DaySurpriseNode";     ///< Today's surprise has been bought.
inline constexpr std::string_view FIRSTPAYNODEFLAG = "FirstPayNodeFlag";   ///< A `FirstPayReward`.
inline constexpr std::string_view EVERYTIMEPAYCOUNT = "EverytimePayCount"; ///< Yuan spent on silver packs.
inline constexpr std::string_view ONLYONEFLAG = "OnlyOneFlag";
inline constexpr std::string_view ONLYONEAPPLEFLAG = "OnlyOneAppleFlag"; ///< The largest pack has been bought.
inline constexpr std::string_view ZHAOCAIFU = "zhaocaifu";
inline constexpr std::string_view kFirstDoubleKey = "firstDouble"; ///< With a product's number: its bonus is used.
inline constexpr std::string_view kVipSilverKey = "vipGoldNum";    ///< Silver bought since VIP 1.

enum class FirstPayReward { NotEarned = 0, Ready = 1, Claimed = 2 };

// The recharge milestones, by their yuan.
inline constexpr std::string_view EVERYTIMEPAY = "EverytimePay";
inline constexpr std::string_view EVERYTIMEPAY10 = "EverytimePay10";
inline constexpr std::string_view EVERYTIMEPAY30 = "EverytimePay30";
inline constexpr std::string_view EVERYTIMEPAY98 = "EverytimePay98";
inline constexpr std::string_view EVERYTIMEPAY480 = "EverytimePay480";
inline constexpr std::string_view EVERYTIMEPAY10FLAG = "EverytimePay10Flag";
inline constexpr std::string_view EVERYTIMEPAY30FLAG = "EverytimePay30Flag";
inline constexpr std::string_view EVERYTIMEPAY98FLAG = "EverytimePay98Flag";
inline constexpr std::string_view EVERYTIMEPAY480FLAG = "EverytimePay480Flag";

// Rewards claimed; the level or the chapter is appended.
inline constexpr std::string_view LEVELREWARD = "levelReward";
inline constexpr std::string_view CHANTERSREWARD = "chantersReward";

// What a VIP has used today.
inline constexpr std::string_view vipDoubleExp = "vipdoubleexp";
inline constexpr std::string_view vipReward = "vipReward";
inline constexpr std::string_view vipPuTong = "vipPuTong";
inline constexpr std::string_view vipGaoJi = "vipGaoJi";
inline constexpr std::string_view vipShilian = "vipShilian";

// Tickets for the two draws, and the garden's speed level.
inline constexpr std::string_view kRaffleTicketKey = "raffleTicket";
inline constexpr std::string_view kRaffleTicketAdvKey = "raffleTicketAdv";
inline constexpr std::string_view kPlantSpeedKey = "PLANTSPEED";

/// Today's free normal draw has not been used; true when absent.
inline constexpr std::string_view kFreeDrawKey = "dayFirstTreasure";
inline constexpr std::string_view kLoginDayKey = "daysNum"; ///< The days played, from 1.

// Today's two stamina mails, each a `StaminaGift`.
inline constexpr std::string_view kNoonMailKey = "isGetMoon";
inline constexpr std::string_view kEveningMailKey = "isGetNight";
enum class StaminaGift { Due = 1, Given = 2 };

// The player has ticked the box that stops an entry popup: `ActivityLayer`, `ActivityLayer1` and so on.
inline constexpr std::string_view kActivityOffKey = "off";
inline constexpr std::string_view kActivity1OffKey = "off1";
inline constexpr std::string_view kActivity2OffKey = "off2";
inline constexpr std::string_view kActivity3OffKey = "off3";
inline constexpr std::string_view kActivity5OffKey = "off5";
inline constexpr std::string_view kActivity6OffKey = "off6";

// The guide's progress.
inline constexpr std::string_view kGuideCountKey = "GuideCount";    ///< The main chain that is due.
inline constexpr std::string_view kTrialsLessonKey = "Practice";    ///< Done.
inline constexpr std::string_view kGemLessonKey = "Practice2";      ///< Done.
inline constexpr std::string_view kGemLessonReadyKey = "Practice3"; ///< The gems for it are held.
inline constexpr std::string_view kZB004LessonKey = "EquipZB004";   ///< Done.
inline constexpr std::string_view kZB005LessonKey = "EquipZB005";   ///< Done.

/// The next start shows the update prompt.
inline constexpr std::string_view kForceUpdateKey = "forceUpdate";

/// A `BattleResult`, for the general on the hub to comment on.
inline constexpr std::string_view kBattleResultKey = "BattleResult";
enum class BattleResult { None = 0, Victory = 1, Defeat = 2 };

} // namespace tarnvale
