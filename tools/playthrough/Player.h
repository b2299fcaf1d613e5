// A player who knows the game only from its screens: he looks at what is shown and taps it, as a person would.
#pragma once

#include "playtest/Session.h"

#include <string_view>
#include <vector>

namespace playthrough {

/// What the player knows of one level once he has won it.
struct Milestone {
    int level = 0;
    int day = 1; ///< Of the game's calendar, counting the first as 1.
    int hero = 1;
    int tries = 0;
    long long coins = 0;
};

/// Plays the game from its opening to the credits by taps alone.
class Player {
public:
    explicit Player(playtest::Session& session);

    /// Plays until the credits, or the victory in level `goal`, or until `giveUpAfterDays` of the calendar have
    /// passed. True when he got there.
    bool playThrough(int giveUpAfterDays, int goal);

    const std::vector<Milestone>& milestones() const { return milestones_; }
    int day() const;
    /// Why the run stopped short, if it did.
    const std::string& trouble() const { return trouble_; }

    /// Says every tap on the standard error.
    bool verbose = false;

private:
    /// The middle of a 1334 by 750 screen, where a tap only hurries a page along.
    static constexpr engine::Vec2 kMiddle{667, 375};

    // What he sees.
    static bool shown(std::string_view target);
    static std::string textOf(std::string_view target);

    // What he does.
    void tap(engine::Vec2 point);
    bool tap(std::string_view target);
    void drag(engine::Vec2 from, engine::Vec2 to);
    void wait(double seconds);
    bool waitFor(std::string_view target, double seconds);

    // One look at the screen and what it calls for. False when nothing he knows is shown.
    bool act();
    bool followGuide();
    void playOpening();
    void fight();
    bool answerBattleScreens();
    bool answerDiary();
    /// Taps the level in the diary's list, if its page is open.
    bool tapLevelInList(int level);
    void visitCamp();
    /// Out of vitality, he puts the game away until the next meal or the next day.
    void comeBackLater();
    void wonLevel();

    // The camp's chores.
    /// Taps a button and waits for the screen that it opens to settle.
    bool open(std::string_view button, std::string_view screen);
    void claimMeals();
    void claimRewards();
    void harvestGarden();
    void draw();
    /// Raises each row of the screen shown by its button.
    void raiseAll(std::string_view row, std::string_view button, int rows);
    void upgradeSkills();
    void upgradeEquipment();
    void upgradeTroops();
    void upgradeGeneral();
    void leaveToCamp();

    playtest::Session& session_;
    int won_ = 0;   ///< Levels won so far, which he remembers from the diary.
    int tries_ = 0; ///< At the level in hand.
    int sleeps_ = 0;
    bool finished_ = false;
    bool choresDue_ = true;
    int idleLooks_ = 0;
    int pageTurns_ = 0;
    bool onVictory_ = false;
    bool rested_ = false;
    int secondsInBattle_ = 0;
    std::vector<Milestone> milestones_;
    std::string trouble_;
    int startDayNumber_ = 0;
};

} // namespace playthrough
