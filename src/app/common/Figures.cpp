/*
 * Turns unit ids and the hero's worn equipment into skeletons, and plays the cry of a dying troop.
 * The hero's figures and the units mapped in convertIDToSpine go through createFigure, which puts
 * spineRootPath before the name, while a unit with a resource path of its own is loaded from that
 * path directly.
 */
#include "app/common/Figures.h"

#include "app/configs/GameTables.h"
#include "engine/system/Log.h"
#include "native/figures/DSpineLoadManager.h"
#include "native/platform/DCommon.h"
#include "native/tables/Tables.h"

namespace tarnvale {

HeroLook heroReloading() {
    const auto wears = [](const char* id) { return player().wears(id); };
    // One of the four pieces is enough for the armoured model. The skin hangs on ZB006 alone, so
    // ZB006 without any of them gives the plain model with skin 2.
    const bool armoured = std::ranges::any_of(std::array{"ZB007", "ZB008", "ZB009", "ZB010"}, wears);
    return {armoured ? HeroLook::Model::Armoured : HeroLook::Model::Plain, wears("ZB006") ? 2 : 1};
}

std::unique_ptr<Skeleton> createFigure(std::string_view name) {
    return DSpineLoadManager::getInstance().createSpineAnimation(fmt::format("{}{}", spineRootPath, name));
}

std::unique_ptr<Skeleton> createHero(HeroLook look) {
    auto hero = createFigure(look.model == HeroLook::Model::Armoured ? "hero-LV2" : KHERO_NAME);
    hero->setSkin(std::to_string(look.skin));
    return hero;
}

std::unique_ptr<Skeleton> spineCreateFunc(std::string_view unitId) {
    if (unitId.size() < 2) {
        log::error("error !! check your monsterId, It's nil");
        return nullptr;
    }
    // This path is complete and goes first; the table is asked only when it is empty.
    if (const std::string path = DCommon::resource(unitId); !path.empty())
        return DSpineLoadManager::getInstance().createSpineAnimation(path);
    if (const auto found = tables().convertIDToSpine.find(unitId); found != tables().convertIDToSpine.end())
        return createFigure(found->second);
    log::error("error convertIDToSpine monsterId == null: {}", unitId);
    return nullptr;
}

void playDeadSound(std::string_view unitId) {
    static constexpr std::array kCryOfFamily{
        "music/laoshu_dead.mp3", "music/duck_dead1.mp3", "music/chicken_dead.mp3", "music/caonima_dead1.mp3",
        "music/xiong_dead.mp3",  "music/xiniu_dead.mp3", "music/bianfu_dead1.mp3"};
    // Families count from 1, so family 3 takes index 2, the chicken. Outside 1 to 7 `at` throws.
    if (const TroopRow* troop = Tables::current().troops.find(unitId))
        playSound(kCryOfFamily.at(std::size_t(troop->family) - 1));
}

} // namespace tarnvale
