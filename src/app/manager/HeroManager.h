#pragma once

#include "app/data/CorpsInfo.h"
#include "app/data/HeroInfo.h"
#include "app/data/SkillInfo.h"
#include "engine/system/Service.h"

#include <span>

namespace tarnvale {

/// Copies of the hero's slots and of the skill and troop lists, shared by the screens that show them. A copy is only
/// as fresh as its last refresh, and is never written back: a screen that changes a slot also tells the player record.
class HeroManager : public engine::Service<HeroManager> {
public:
    // These refresh a copy, in place.
    static void getHeroSkillData();
    static void getHeroCorpsData();
    static void getHeroSkillListData();
    static void getHeroCorpsListData();

    static HeroInfo& getHeroInfo() { return current().hero_; }
    static std::span<HeroSlot> getHeroSkillButton() { return getHeroInfo().skills; }
    static std::span<HeroSlot> getHeroCorpsButton() { return getHeroInfo().corps; }
    static const std::vector<SkillInfo::Row>& getHeroSkillList() { return current().skills_.skillList; }
    static const std::vector<CorpsInfo::Row>& getHeroCorpsList() { return current().corps_.corpsList; }

    // These print a copy as development output.
    static void showSkillMessage();
    static void showCorpsMessage();

private:
    HeroInfo hero_;
    SkillInfo skills_;
    CorpsInfo corps_;
};

} // namespace tarnvale
