/*
 * Fills the settings page from its layout file, ties two sliders to the music and sound volumes,
 * and gives the buttons their targets. Volumes go straight to the audio object on each slider
 * change, and nothing here writes them to the preferences.
 */
#include "app/layers/hub/SettingsLayer.h"

#include "app/common/Screens.h"
#include "app/common/TitleBgLayer.h"
#include "app/layers/hub/AboutLayer.h"
#include "app/layers/hub/PlayMethodLayer.h"
#include "engine/ui/Slider.h"
#include "native/platform/PlatformBridge.h"

namespace tarnvale {
namespace {

constexpr int kLayoutZ = 50;

void bindVolume(Slider& slider, float volume, void (Audio::*setVolume)(float)) {
    // Sliders count in percent and audio in fractions, so 0.4 shows as 40. The value is set before
    // the handler is attached, so this first setting cannot call the setter.
    slider.setPercent(volume * 100);
    slider.onChange([setVolume](float percent) { (Audio::current().*setVolume)(percent / 100); });
}

} // namespace

void SettingsLayer::onCreate() {
    const auto layout = loadLayout("resources/csb/SettingsLayer.csb");
    layout->setZ(kLayoutZ);
    const auto panel = layout->require("settings_bg");

    const Audio& audio = Audio::current();
    bindVolume(*panel->require<Slider>("settings_Slider_bg"), audio.musicVolume(), &Audio::setMusicVolume);
    bindVolume(*panel->require<Slider>("settings_Slider_bg2"), audio.soundVolume(), &Audio::setSoundVolume);

    // A touch beside the controls lets the player hear the volume he has chosen.
    listen({.began = [](const Touch&) {
        playSound(KSOUND::PUT);
        return false;
    }});

    onTap(panel->require("playMethod"), kNoPress, [] { runningScene().add<PlayMethodLayer>(); });
    panel->require<Button>("moreGame")->onClick([] { PlatformBridge::getInstance().moreGame(); });
    panel->require<Button>("about")->onClick([this] { frame().addLayer(create<AboutLayer>()); });
}

void registerSettingsScreens(ScreenRegistry& screens) {
    screens.add<SettingsLayer>(kSettingsLayer);
}

} // namespace tarnvale
