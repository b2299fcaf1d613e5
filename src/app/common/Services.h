// Short ways to what nearly every screen and rule needs. Including this also lets the game's code name the engine's
// types without their namespace.
#pragma once

#include "app/configs/PrefKeys.h"
#include "app/configs/Sounds.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"
#include "engine/system/Random.h"
#include "native/db/DDbManager.h"
#include "native/save/PrefStore.h"

namespace tarnvale {

using namespace engine;

inline DDbManager& db() {
    return DDbManager::getShareInstance();
}

/// Throws before the opening story has created him.
inline PlayerData& player() {
    return db().player();
}

inline PrefStore& prefs() {
    return PrefStore::getInstance();
}

inline Random& dice() {
    return Random::current();
}

inline Scene& runningScene() {
    return Director::current().scene();
}

inline Vec2 screenCentre() {
    return visibleSize().centre();
}

inline void playSound(std::string_view file) {
    Audio::current().playSound(file);
}

/// A looping tune that already plays goes on where it is rather than starting over.
inline void playMusic(std::string_view file, Audio::Repeat repeat = Audio::Repeat::Loop) {
    if (repeat == Audio::Repeat::Loop && Audio::current().music() == file)
        return;
    Audio::current().playMusic(file, repeat);
}

} // namespace tarnvale
