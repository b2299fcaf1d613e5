// What the story defeat screen suggests to make the hero stronger, and how each suggestion is paid for.
#pragma once

#include "native/db/DDbManager.h"
#include "native/rules/Price.h"

#include <array>
#include <optional>
#include <variant>

namespace tarnvale {

enum class SuggestionKind { BuyGeneral = 1, BuyEquip, UpgradeSkill, UpgradeCorps, UpgradeEquip, UpgradeGreat };
inline constexpr int kSuggestionKinds = 6;
inline constexpr int kSuggestionSlots = 3;

struct Suggestion {
    SuggestionKind kind;
    std::variant<GreatSoldierData*, EquipData*, SkillData*, SoldierData*> record;
};

/// The generals in the order in which they are offered.
extern const std::array<std::string_view, 30> kGeneralPreference;

// The searches; each finds nothing when there is nothing of its kind to suggest.
GreatSoldierData* getGreat();
/// One of the top pieces not owned, at random after reseeding from the clock.
EquipData* getBuyEquip();
SkillData* getUpgradeSkill();
SoldierData* getUpgradeCorps();
EquipData* getUpgradeEquip();
GreatSoldierData* getUpgradeGreat();

/// The first three kinds, in their order, for which a search finds something.
std::array<std::optional<Suggestion>, kSuggestionSlots> refreshData();

Price getTypeMoney(const Suggestion& suggestion);
/// The picture of what is suggested, and that of its button.
std::string suggestionIcon(const Suggestion& suggestion);
std::string suggestionButton(SuggestionKind kind);
/// What is suggested, by name, with the level it stands at where it is to be raised.
std::string suggestionName(const Suggestion& suggestion);

/// Pays for the suggestion and applies it, if the balance allows; returns whether it did.
bool buySuggestion(const Suggestion& suggestion);

} // namespace tarnvale
