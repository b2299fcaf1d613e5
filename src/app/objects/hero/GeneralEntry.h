// What the famous-generals screen and its cards share: one general as the list shows him, and what the cards tell
// the screen.
#pragma once

#include "app/common/ObserverLayer.h"
#include "app/common/Ui.h"
#include "native/db/GreatSoldierData.h"

namespace tarnvale {

/// One general of the screen's list, copied from his record when the list is built.
struct GeneralEntry {
    std::string monsterId;
    GeneralState isOpen = GeneralState::Locked;
    int star = 1;
    std::string name;
    int Lev = 1;
    int jie = 1;
    Amount nowPileNum = 0;
    GreatSoldierData* allData = nullptr;
    Amount purchase = 0; ///< In silver.
};

/// A card's place in the list, from 1, as it was when the list was built.
using CardKey = int;

// The payloads of the cards' events.
struct GeneralPurchase {
    Amount price;
    CardKey key;
    std::string name;
};
struct GeneralChoice {
    std::string monsterId;
    CardKey objKey;
};
struct PortraitPress {
    CardKey key;
    Vec2 world;
};
struct PortraitMove {
    CardKey key;
    Vec2 by;
};

/// The name of a general's strike, and what it does, as the battle has it.
struct GreatSoldierSkillDes {
    std::string title;
    std::string descript;
};
GreatSoldierSkillDes greatSoldierSkillDes(std::string_view generalId);

/// In the reduced first package, only these generals can be bought, placed or dragged.
bool inFirstPackage(std::string_view generalId);

/// A general's picture on a card, 72 wide.
inline constexpr float kPortraitScale = 72.f / 92;

} // namespace tarnvale
