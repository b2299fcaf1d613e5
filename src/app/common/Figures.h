// The animated figures of the hero and the units.
#pragma once

#include "app/common/Services.h"
#include "engine/animation/Skeleton.h"

namespace tarnvale {

/// The hero in his own clothes, under `spineRootPath`.
inline constexpr std::string_view KHERO_NAME = "hero-dongzuo";

/// How the hero looks in what he wears.
struct HeroLook {
    enum class Model { Armoured = 1, Plain = 2 };

    Model model = Model::Plain;
    int skin = 1; ///< 2 with the best weapon.

    bool operator==(const HeroLook&) const = default;
};

HeroLook heroReloading();

/// The skeleton `name` under `spineRootPath`.
std::unique_ptr<Skeleton> createFigure(std::string_view name);
std::unique_ptr<Skeleton> createHero(HeroLook look = heroReloading());
/// A unit's figure; "hero" is the hero in his own clothes. An id that has none is logged and gives null.
std::unique_ptr<Skeleton> spineCreateFunc(std::string_view unitId);

/// The cry of a troop's animal; any other id is silent.
void playDeadSound(std::string_view unitId);

} // namespace tarnvale
