// How far everything in the game can grow. Levels, tiers, steps and difficulties start at 1, strengthening at 0.
#pragma once

namespace tarnvale {

inline constexpr int kMaxHeroLevel = 60;
inline constexpr int kMaxVip = 3;
inline constexpr int kMaxSkillSlots = 2;
inline constexpr int kMaxTroopSlots = 3;

inline constexpr int kMaxEquipLevel = 40;
inline constexpr int kMaxGemLevel = 5;
inline constexpr int kMaxSkillLevel = 9;
inline constexpr int kMaxTroopTier = 3;
inline constexpr int kMaxStrengthen = 10;
inline constexpr int kMaxGeneralLevel = 40;
inline constexpr int kMaxGeneralStep = 10;
inline constexpr int kMinGeneralStar = 3;
inline constexpr int kMaxGeneralStar = 5;

inline constexpr int kLevelCount = 81;
inline constexpr int kMaxDifficulty = 3;
inline constexpr int kMaxStars = 3;

inline constexpr int kGardenPlots = 41;
inline constexpr int kMaxPlantSpeed = 10;
inline constexpr int kLoginRunDays = 7;

} // namespace tarnvale
