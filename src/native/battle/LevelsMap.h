#pragma once

#include "native/rules/Ids.h"

namespace tarnvale {

/// Which level is being fought, and at which difficulty.
class LevelsMap {
public:
    LevelsMap(int number, int difficulty) : number_(number), difficulty_(difficulty) {}

    std::string getLevelsId() const { return levelIdOf(number_); }
    int number() const { return number_; }
    int getHardLevel() const { return difficulty_; }

private:
    int number_;
    int difficulty_;
};

} // namespace tarnvale
