// The music and the sounds that screens play by name.
#pragma once

#include <string_view>

namespace tarnvale {

namespace KMUNSIC {
// These paths are complete, with folder and extension, unlike `LoginTalkPart::audioId`, which
// leaves both out. Each view points at a string literal, which lives as long as the program, so it
// can be stored without copying the text.
inline constexpr std::string_view COMBATBG1 = "music/combatbg1.mp3";
inline constexpr std::string_view COMBATBG2 = "music/combatbg2.mp3";
// The file's name has an underscore and no number, unlike the two before it, so the path cannot be
// built by putting 3 after "combatbg".
inline constexpr std::string_view COMBATBG3 = "music/combat_bg.mp3";
inline constexpr std::string_view COMBATWIN = "music/combat_win.mp3";
inline constexpr std::string_view KHOME = "music/music_home.mp3";
inline constexpr std::string_view PLANTBG = "music/plant_bg.mp3";
inline constexpr std::string_view POWER = "music/power.mp3";
inline constexpr std::string_view REPETITION = "music/repetition.mp3";
inline constexpr std::string_view RIJI1 = "music/riji_1.mp3";
inline constexpr std::string_view RIJI2 = "music/riji_2.mp3";
inline constexpr std::string_view SUCCEED = "music/succeed.mp3";
// The constant is shorter than the file's name, and the capital in the middle must stay as the
// file has it.
inline constexpr std::string_view TRAILS = "music/trailsMode.mp3";
inline constexpr std::string_view VICTORY = "music/victory.mp3";
} // namespace KMUNSIC

namespace KSOUND {
// The sounds lie in the same "music/" folder as the music above, so a new file's name must differ
// from those of both groups. What tells music from sound is the namespace alone; the path does not
// show it.
inline constexpr std::string_view AFFIRM = "music/affirm.mp3";
inline constexpr std::string_view BACK = "music/back.mp3";
inline constexpr std::string_view BARRAGE = "music/barrage.mp3";
// Written without an underscore, where `STORE_BUY` and `WEAPON_FEATURE` have one in both the
// constant and the file.
inline constexpr std::string_view BUTTONNORMAL = "music/buttonNormal.mp3";
inline constexpr std::string_view CORPSCG = "music/corps_cg.mp3";
inline constexpr std::string_view DIAOCHAN = "music/diaochan.mp3";
inline constexpr std::string_view DROPDOWN = "music/dropdown.mp3";
inline constexpr std::string_view FAILURE = "music/failure.mp3";
inline constexpr std::string_view FIREWORKS = "music/fireworks.mp3";
inline constexpr std::string_view GEM = "music/gem.mp3";
inline constexpr std::string_view GET = "music/get.mp3";
// The capitals and the numbers are part of the file's name, and here the constant repeats it
// exactly.
inline constexpr std::string_view GKA002_2_1 = "music/GKA002_2_1.mp3";
inline constexpr std::string_view GKA005_1_1 = "music/GKA005_1_1.mp3";
inline constexpr std::string_view GKA005_3_2 = "music/GKA005_3_2.mp3";
inline constexpr std::string_view GUANYU = "music/guanyu.mp3";
inline constexpr std::string_view LVBU = "music/lvbu.mp3";
inline constexpr std::string_view LVWEN = "music/lvwen.mp3";
inline constexpr std::string_view NO = "music/no.mp3";
inline constexpr std::string_view NVWANG = "music/nvwang.mp3";
// Three separate constants, not an array: code that picks one by number has to map the number to a
// constant itself. The files have an underscore before the number.
inline constexpr std::string_view PLANT1 = "music/plant_1.mp3";
inline constexpr std::string_view PLANT2 = "music/plant_2.mp3";
inline constexpr std::string_view PLANT3 = "music/plant_3.mp3";
inline constexpr std::string_view PUT = "music/put.mp3";
inline constexpr std::string_view SIMAYI = "music/simayi.mp3";
inline constexpr std::string_view STORE_BUY = "music/store_buy.mp3";
inline constexpr std::string_view SUNSHANGXIANG = "music/sunshangxiang.mp3";
inline constexpr std::string_view THROUGH = "music/through.mp3";
inline constexpr std::string_view UPGRADE = "music/upgrade.mp3";
inline constexpr std::string_view WEAPON_FEATURE = "music/weapon_feature.mp3";
inline constexpr std::string_view WULING = "music/wuling.mp3";
inline constexpr std::string_view XIAOQIAOCAI = "music/xiaoqiaocai.mp3";
inline constexpr std::string_view XIAOQIAOHUI = "music/xiaoqiaohui.mp3";
inline constexpr std::string_view ZHANGFEI = "music/zhangfei.mp3";
inline constexpr std::string_view ZHANGLIAO = "music/zhangliao.mp3";
inline constexpr std::string_view ZHENFU = "music/zhenfu.mp3";
inline constexpr std::string_view ZHOUYU = "music/zhouyu.mp3";
inline constexpr std::string_view ZHUGELIANG = "music/zhugeliang.mp3";
} // namespace KSOUND

} // namespace tarnvale
