#pragma once

#include "app/layers/battle/DefeatScreen.h"
#include "app/layers/battle/Suggestions.h"
#include "engine/animation/Skeleton.h"
#include "native/battle/DCombatManagerNode.h"

namespace tarnvale {

/// A lost story battle: home, a retry charged like a new start, and three ways to grow stronger on the spot.
class LoseLayerA : public DefeatScreen {
public:
    explicit LoseLayerA(Handle<DCombatManagerNode> battle);

    const std::array<std::optional<Suggestion>, kSuggestionSlots>& suggestions() const { return slots_; }

private:
    void grown() override;
    void refreshData();
    void show(int slot);
    void centreSuggestions();
    void buttonCall(int slot);
    void showBuyInfo(Price price);
    void retry();

    Handle<DCombatManagerNode> object_;
    std::array<std::optional<Suggestion>, kSuggestionSlots> slots_;
    std::array<Handle<Node>, kSuggestionSlots> icons_;
    /// Where the layout puts the three suggestions.
    std::optional<std::array<float, kSuggestionSlots>> layoutX_;
    /// Shown in place of the suggestions when there are none.
    Handle<Skeleton> maxedHero_;
};

} // namespace tarnvale
