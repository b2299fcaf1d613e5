// The newbie guide's table: which widget to point at on which screen, for each stage of the tutorial.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tarnvale {

/// The number by which a screen, or a state of one, names itself to the guide. The table holds these numbers.
enum class GuideType {
    Hub = 1,
    Equipment = 2,
    Frame = 3,
    DiaryFront = 4,
    LevelPage = 5,
    BattleHud = 6,
    BattleResult = 7,
    LoginCalendar = 8,
    RewardCentre = 9,
    Roster = 10, ///< The troops or the skills.
    RoleHub = 11,
    SkillUpgrade = 12,
    Dialog = 13,
    FrameHome = 14,
    SecondPiece = 15,
    Generals = 16,
    Garden = 17,
    NormalDraw = 18,
    LevelList = 19,
    BattleJump = 20,
    LaterPieces = 21,
    GemInlay = 25,
    GemComposition = 26,
    GemCompose = 27,
    GemPick = 28,
    GemWeapon = 29,
    PauseOrGemDrag = 30,
    TreasureHall = 31,
};

/// One hint of the guide.
struct GuideStep {
    GuideType type = GuideType::Hub;
    std::string name;      ///< What the screen calls the target.
    std::optional<int> id; ///< Of a closing step: the next chain.
    std::string state;
    bool top = false; ///< The finger points up from below.
    std::string text;
    std::string name2; ///< What the screen calls the destination of a drag.

    bool operator==(const GuideStep&) const = default;
};

/// The hints of one stage, at most one to a guide type.
using GuideChain = std::vector<GuideStep>;

/// The chains by their numbers. The main ones run from 1 and come one after another.
struct Guide {
    static constexpr int kMainChains = 17;
    static constexpr int kGemChain = 25;
    static constexpr int kZB004Chain = 26;
    static constexpr int kZB005Chain = 27;

    std::map<int, GuideChain> chains;
};

} // namespace tarnvale
