#pragma once

#include "native/battle/model/DuelBattle.h"
#include "native/battle/model/StoryBattle.h"
#include "native/battle/rehearsal/Buttons.h"

namespace tarnvale::battle {

/// How a rehearsed battle went.
struct Outcome {
    enum class Result { Won, Lost, Undecided };

    Result result = Result::Undecided;
    float seconds = 0;
    float life = 0; ///< the share of it that the hero had left
    int stars = 0;
    int stagesWon = 0;

    bool won() const { return result == Result::Won; }
};

/// Plays battles with no screen, as fast as they can be stepped, for the balance table and the tests.
class Rehearsal {
public:
    enum class Play {
        Automatic,
        Idle,     ///< nobody touches a button
        Stubborn, ///< walks up to whatever there is to fight and stands there, with no skill, troop or strike
    };

    /// A battle that has gone on for so many seconds is given up as undecided.
    static constexpr float kTimeLimit = 420;
    static constexpr float kFieldWidth = 3000;
    static constexpr float kArenaWidth = 1334;

    Rehearsal(const Content& content, const BattleContent& battles) : content_(content), muster_(content, battles) {}

    Outcome story(const Loadout& loadout, int level, int difficulty, std::uint64_t seed, Play play = Play::Automatic);
    /// The stages from `first` to `last` in one run.
    Outcome duel(const Loadout& loadout, int first, int last, std::uint64_t seed);

    const Muster& muster() const { return muster_; }

    /// Hears every event before it is answered.
    std::function<void(const Event&)> listener;

private:
    Outcome run(Battle& battle, const Loadout& loadout, const std::function<bool(const Event&, Buttons&)>& answer,
                Play play) const;

    const Content& content_;
    Muster muster_;
};

} // namespace tarnvale::battle
