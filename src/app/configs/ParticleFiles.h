// The particle effects that have names. Only those that a screen shows have been drawn.
#pragma once

#include <array>
#include <string_view>

namespace tarnvale {

/// The weather.
namespace KPARTICLE_W {
// In neither of the two lists below, so a choice from them never gives it.
inline constexpr std::string_view FOG = "resources/particle/fog.plist";
inline constexpr std::string_view HAILSTONE = "resources/particle/hailstone.plist";
inline constexpr std::string_view HEAVYSNOW = "resources/particle/heavysnow.plist";
// In both lists below but at different places: 0 in `KPARTICLE_WNUM`, 2 in `kBattleWeather`. An
// index into one list does not fit the other.
inline constexpr std::string_view RAIN = "resources/particle/rain.plist";
inline constexpr std::string_view SERENITY = "resources/particle/serenity.plist";
// Only `kBattleWeather` holds this one; the hub's list has no snow.
inline constexpr std::string_view SNOW = "resources/particle/snow.plist";
inline constexpr std::string_view WIND = "resources/particle/wind.plist";
// The file's name has an underscore that the constant's lacks, so a search for one does not find
// the other.
inline constexpr std::string_view WINDDAY = "resources/particle/wind_day.plist";
} // namespace KPARTICLE_W

/// The weather that the hub chooses from.
inline constexpr std::array KPARTICLE_WNUM{KPARTICLE_W::RAIN, KPARTICLE_W::WINDDAY, KPARTICLE_W::WIND};
/// The weather that a battle chooses from.
inline constexpr std::array kBattleWeather{KPARTICLE_W::WIND, KPARTICLE_W::WINDDAY, KPARTICLE_W::RAIN,
                                           KPARTICLE_W::SNOW};

namespace KPARTICLE {
// No list here gathers this group as the weather's two do, so an effect added to it is reached by
// its own constant.
inline constexpr std::string_view FIRE = "resources/particle/fire.plist";
inline constexpr std::string_view FIREBIG = "resources/particle/fire_big.plist";
inline constexpr std::string_view FIREFLIES = "resources/particle/fireflies.plist";
inline constexpr std::string_view FIREFLIESMORE = "resources/particle/fireflies_more.plist";
inline constexpr std::string_view FIREFLY = "resources/particle/firefly.plist";
inline constexpr std::string_view FIREFLYNIGHT = "resources/particle/firefly_night.plist";
// The capital in the file's name counts where the file system tells case apart.
inline constexpr std::string_view MESSAGEFLASH = "resources/particle/messageFlash.plist";
inline constexpr std::string_view MOON = "resources/particle/moon.plist";
inline constexpr std::string_view NIGHT = "resources/particle/night.plist";
inline constexpr std::string_view STAR = "resources/particle/star.plist";
inline constexpr std::string_view STARRYSKY = "resources/particle/starrysky.plist";
inline constexpr std::string_view SUN = "resources/particle/sun.plist";
} // namespace KPARTICLE

} // namespace tarnvale
