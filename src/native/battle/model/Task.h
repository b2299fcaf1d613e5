#pragma once

#include "native/battle/model/Birds.h"
#include "native/battle/model/Bosses.h"
#include "native/battle/model/Obstacles.h"
#include "native/battle/model/Waves.h"

namespace tarnvale::battle {

/// One task of a level while it is played: it sets its scene, keeps its count and knows when it is done or lost.
class Task {
public:
    /// The parts of the battle that a task works with.
    struct Stage {
        World& world;
        Waves& waves;
        Bosses& bosses;
        Obstacles& obstacles;
        const Birds& birds;
    };

    Task(const TaskPlan& plan, Stage stage);

    void begin();
    /// True when there is news for the task line.
    bool step();
    /// Gives a revived hero a fair chance: his ward is on its feet, and a time limit is not about to end.
    void reprieve();
    /// Clears the scene after the task is done.
    void end();

    const TaskPlan& plan() const { return plan_; }
    int goal() const { return goal_; }
    int progress() const { return progress_; }
    bool timed() const { return plan_.seconds > 0; }
    float secondsLeft() const;
    bool done() const { return progress_ >= goal_; }
    bool failed() const;

private:
    int measure() const;
    Orders orders() const;
    void leadWard();

    const TaskPlan& plan_;
    Stage stage_;
    int goal_;
    int progress_ = 0;
    int stepsLeft_;
    int birdsBefore_ = 0;
    Unit* ward_ = nullptr;
};

} // namespace tarnvale::battle
