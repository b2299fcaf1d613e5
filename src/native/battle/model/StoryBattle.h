#pragma once

#include "native/battle/model/Battle.h"
#include "native/battle/model/Combo.h"
#include "native/battle/model/Generals.h"
#include "native/battle/model/Task.h"

namespace tarnvale::battle {

/// A level of the story: its tasks one after another, each between two dialogues. It is won with its last task, and
/// lost with the hero, his gate, the figure he escorts or a time limit.
class StoryBattle : public Battle {
public:
    /// A victory is one star. Ending it with this share of life, never revived, is another.
    static constexpr float kStarLife = 0.5f;
    /// Winning within these seconds of fighting is the third.
    static constexpr float kStarSeconds = 120;

    StoryBattle(Army army, LevelPlan plan, std::uint64_t seed);

    void setWidth(float width) override;
    void placeObstacle(int index, Span span);

    /// False for a troop that the army lacks.
    bool summon(const std::string& troop);
    bool strike() override;
    /// The dialogue that the battle waits for is over.
    void endDialogue();
    /// Does nothing unless the battle was lost with the hero's death.
    void revive();

    const LevelPlan& plan() const { return plan_; }
    const std::deque<Task>& tasks() const { return tasks_; }
    /// How many tasks have been reported finished.
    int tasksFinished() const { return tasksFinished_; }
    const Obstacles& obstacles() const { return obstacles_; }
    int bestCombo() const { return combo_.best(); }
    std::span<const Bird> birds() const override { return birds_.all(); }
    bool won() const override { return phase_ == Phase::Winning || phase_ == Phase::Won; }
    int stars() const override;

private:
    enum class Phase {
        Marching, ///< to where the next task begins
        Briefing, ///< the dialogue before a task
        Fighting,
        Settling,   ///< the last blow of a task plays out
        Debriefing, ///< the dialogue after it
        Winning,
        Won,
        Losing,
        Lost,
    };

    void direct() override;
    void moveOn();
    void march();
    void fight();
    bool lose();
    void enter(Phase phase, float pause = 0);
    Task& task() { return tasks_[std::size_t(tasksFinished_)]; }
    int taskNumber() const { return tasksFinished_ + 1; }

    const LevelPlan plan_;
    Obstacles obstacles_{world_, performer_, hazards_, plan_.obstacles};
    Birds birds_{world_, control_, plan_.birdCoins};
    Generals generals_{world_, performer_, army_.generals};
    Combo combo_{world_, performer_, army_.frenzy};
    Waves waves_{world_};
    std::deque<Task> tasks_;

    Phase phase_ = Phase::Marching;
    Phase lostIn_ = Phase::Marching;
    float pause_ = 0;
    float overtime_; ///< when the enemy starts to lose his temper
    int tasksFinished_ = 0;
    bool revived_ = false;
    float lifeAtTheEnd_ = 0;
};

} // namespace tarnvale::battle
