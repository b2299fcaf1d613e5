#pragma once

#include "app/common/LayerObj.h"
#include "app/configs/Levels.h"
#include "app/objects/diary/DiaryBook.h"

namespace tarnvale {

class EquipData;
class GreatSoldierData;

/// A level's page, the last before its battle: the opponent, the stars won on each difficulty, what the level can
/// give, what a battle costs, and two pieces or generals for sale. The start button charges and leaves for the battle.
class Diary5Layer : public LayerObj {
public:
    static constexpr Amount kEquipPrice = 120;
    static constexpr Amount kGeneralPrice = 200;

    Diary5Layer(std::string levelsId, const LevelRecord& params, int index);

    /// Turns back to the page when the one above has gone, and closes the offers of what is owned now.
    void updateValue() override;
    /// Refills the preview of what the level gives.
    void updateData(int difficulty = 1);
    /// Takes every placed general out of his queue.
    static void clearGreat();
    void showText(std::string_view text);

    const std::string levelsId;
    const LevelRecord& params;
    int selectDiff = 1;
    Handle<Node> yes;

    struct Offer {
        EquipData* equip = nullptr;
        GreatSoldierData* general = nullptr;
        bool bought = false;
    };
    std::array<Offer, 2> offers;

protected:
    void onCreate() override;

private:
    void chooseDifficulty(int difficulty, bool selected);
    void fillOffers(Node& page);
    void setXX(Node& page, int slot);
    void buy(int slot);
    void showToastToMall(Amount shortfall);
    void start();

    int levelNumber_ = 0;
    DiaryHalves halves_;
    LevelsSetting* levelsSetting_ = nullptr;
    std::array<Handle<CheckBox>, 3> difficulties_;
    std::array<Handle<Sprite>, 6> preview_;
    std::array<Handle<Node>, 2> keys_;
};

/// The name under an opponent's portrait: a troop family's three tiers share their first tier's, but the alpacas their
/// second's.
std::string portraitNameFrame(std::string_view targetId);

} // namespace tarnvale
