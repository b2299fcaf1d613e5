// The camp's chores: what he claims, harvests and draws, and what he spends his money on.
#include "playthrough/Player.h"

#include <fmt/core.h>

namespace playthrough {
namespace {

using engine::Vec2;

/// Levels that he raises a thing by at one visit to its screen.
constexpr int kRaisesAtOneVisit = 5;

} // namespace

bool Player::open(std::string_view button, std::string_view screen) {
    if (!tap(button) || !waitFor(screen, 5))
        return false;
    wait(1);
    return true;
}

void Player::visitCamp() {
    if (std::exchange(rested_, false)) {
        claimMeals();
        claimRewards();
    }
    if (choresDue_) {
        choresDue_ = false;
        claimRewards();
        harvestGarden();
        draw();
        upgradeSkills();
        upgradeEquipment();
        upgradeTroops();
        upgradeGeneral();
    }
    tap("diarySprite");
    wait(1);
}

void Player::claimMeals() {
    if (!open("mailSprite", "MailLayer"))
        return;
    for (const std::string_view meal : {"\"午间体力\"", "\"晚间体力\""}) {
        if (!tap(meal))
            continue;
        wait(1);
        tap("getSprite");
        wait(1);
        tap("backButton");
        wait(1);
    }
    leaveToCamp();
}

void Player::claimRewards() {
    if (!tap("rewardbig"))
        return;
    wait(1.5);
    for (int cell = 1; cell <= 7; ++cell)
        if (shown(fmt::format("LoginRewardItem#{}/iscan", cell))) {
            tap(fmt::format("LoginRewardItem#{}", cell));
            wait(1);
        }
    tap("close");
    wait(1);
    leaveToCamp();
}
void Player::harvestGarden() {
    if (!open("plantsSprite", "PlantsGardenLayer"))
        return;
    // One swipe along the three rows takes whatever is ripe.
    const std::array<Vec2, 6> rows{Vec2{150, 500}, Vec2{1300, 500}, Vec2{1300, 380},
                                   Vec2{150, 380}, Vec2{150, 260},  Vec2{1300, 260}};
    for (std::size_t leg = 1; leg < rows.size(); ++leg)
        drag(rows[leg - 1], rows[leg]);
    wait(2);
    leaveToCamp();
}
void Player::draw() {
    if (!open("treasureSprite", "TreasureAllLayer"))
        return;
    if (open("putongchoujiang", "TreasureLayer")) {
        // The day's free draw, then the tickets that he has won; never a draw bought with silver.
        for (int draws = 0; draws < 10 && (tap("firstRaffle") || tap("oneRaffle")); ++draws) {
            wait(0.5);
            if (shown("Dialog")) {
                tap("Dialog/closeSprite");
                break;
            }
            for (int taps = 0; taps < 4 && shown("TreasureResultLayer"); ++taps) {
                wait(1);
                tap(kMiddle);
            }
            wait(1);
        }
    }
    leaveToCamp();
}
void Player::raiseAll(std::string_view row, std::string_view button, int rows) {
    // A level at a time, each in turn, while the money lasts.
    for (int round = 0; round < kRaisesAtOneVisit; ++round) {
        bool raised = false;
        for (int number = 1; number <= rows; ++number) {
            if (!tap(fmt::format("{}#{}/{}", row, number, button)))
                continue;
            wait(0.3);
            if (shown("Dialog")) {
                // Short of it: he says no to the shop.
                tap("Dialog/closeSprite");
                wait(0.5);
                return;
            }
            raised = true;
        }
        if (!raised)
            return;
    }
}

void Player::upgradeSkills() {
    if (!open("skillbig", "SkillLayerA"))
        return;
    raiseAll("SkillObjectA", "skill_object_button3", 8);
    leaveToCamp();
}

void Player::upgradeEquipment() {
    if (!open("equipbig", "EquipSettingLayer"))
        return;
    raiseAll("EquipitemLayer", "UI_updata2", 3);
    leaveToCamp();
}

void Player::upgradeGeneral() {
    if (!open("rolSettingSprite", "RolSettingLayer"))
        return;
    if (open("generalView", "GreatSoldierLayer")) {
        // With nobody on the dais he places the first general he owns; the camp gives back vitality only then.
        if (!shown("greatS_skillIcon_1"))
            tap("GreatSoldierObject/sHandle_1");
        wait(0.5);
        for (int raise = 0; raise < kRaisesAtOneVisit && !shown("Dialog"); ++raise) {
            tap("GreatSoldierUpgrade/upgrade");
            wait(0.3);
        }
        if (shown("Dialog"))
            tap("Dialog/closeSprite");
    }
    leaveToCamp();
}

void Player::upgradeTroops() {
    if (!open("rolSettingSprite", "RolSettingLayer"))
        return;
    if (open("soldierView1", "CorpsLayerA")) {
        raiseAll("CorpsObjectA", "corps_object_button3", 21);
    }
    leaveToCamp();
}

void Player::leaveToCamp() {
    for (int pages = 0; pages < 4 && shown("TitleBgLayer"); ++pages) {
        if (!tap("gohomeButton") && !tap("backButton"))
            break;
        wait(1);
    }
}

} // namespace playthrough
