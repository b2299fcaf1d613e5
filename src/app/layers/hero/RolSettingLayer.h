#pragma once

#include "app/common/LayerObj.h"

namespace tarnvale {

/// The hero's own page: his level, name and seven values, the pieces he wears, his two skill slots and three troop
/// slots, the general of his first queue and the way to his trophies, round his figure in what he wears. Each slot
/// leads to the screen that fills it.
class RolSettingLayer : public LayerObj {
public:
    void updateValue() override;
    /// Builds his figure anew.
    void addHero();
    /// The guide's turn.
    void refresh();

protected:
    void onCreate() override;

private:
    Handle<Layout> layout_;
    Handle<Node> main_;
    Handle<Node> hero_;
};

} // namespace tarnvale
