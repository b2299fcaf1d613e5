/*
 * Drives the settings and share pages through scripted play commands, then reads the result from
 * where it ends up: the audio volumes, the sliders, the stored preferences and the transcript of a
 * scripted phone. The fixture starts on an empty scene, and each page is opened by command. Tests
 * that depend on the system or platform first go through restartOn, which installs a phone and
 * restarts the session before the page opens.
 */
#include "engine/ui/Slider.h"
#include "support/game/GameTest.h"
#include "support/native/ScriptedPhone.h"

#include <fmt/core.h>

namespace tarnvale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Settings : public test::GameTest {
protected:
    Settings() { startOnEmptyScene(); }

    static Handle<Slider> slider(std::string_view name) { return runningScene().require<Slider>(name); }

    // The share runs from 0 at the slider's left end to 1 at its right. It is turned into a point
    // on the slider's own area first and into screen coordinates second, because the drag command
    // is given a screen position.
    void slide(std::string_view name, float share) {
        const Vec2 point = slider(name)->toScreen(slider(name)->contentSize().at({share, 0.5f}));
        play(fmt::format("drag {} {} {}", name, point.x, point.y));
    }

    // The options are set before the restart so that the new run finds them. The options share
    // ownership of the phone, so the returned reference should not be used after the next call has
    // replaced it.
    test::ScriptedPhone& restartOn(System system, std::string platform) {
        const auto phone = std::make_shared<test::ScriptedPhone>(system);
        session.options().phone = phone;
        session.options().platform = std::move(platform);
        play("restart");
        Director::current().replaceScene(create<Scene>());
        session.frame();
        return *phone;
    }
};

TEST_F(Settings, EachSliderSetsItsOwnVolumeAndShowsItWhenThePageOpensAgain) {
    play("open SettingsLayer");
    slide("settings_Slider_bg", 0.25f);
    slide("settings_Slider_bg2", 0.75f);
    EXPECT_FLOAT_EQ(Audio::current().musicVolume(), 0.25f);
    EXPECT_FLOAT_EQ(Audio::current().soundVolume(), 0.75f);

    // Replacing the scene drops the open page, so the sliders read below are newly built ones.
    // Volumes run from 0 to 1 and slider percents from 0 to 100, hence 0.25 comes back as 25.
    Director::current().replaceScene(create<Scene>());
    play("wait 0.1\nopen SettingsLayer");
    EXPECT_FLOAT_EQ(slider("settings_Slider_bg")->percent(), 25);
    EXPECT_FLOAT_EQ(slider("settings_Slider_bg2")->percent(), 75);
}

TEST_F(Settings, MoreGamesAreAskedForOnlyOnAnAndroidWithAStore) {
    const auto callsOn = [this](System system, std::string platform) {
        const test::ScriptedPhone& phone = restartOn(system, std::move(platform));
        play("open SettingsLayer\ntap moreGame");
        return phone.transcript();
    };
    EXPECT_THAT(callsOn(System::Android, "store"), ElementsAre("AppActivity.moreGame()V"));
    EXPECT_THAT(callsOn(System::Android, "default"), IsEmpty());
    EXPECT_THAT(callsOn(System::Ios, "store"), IsEmpty());
}

TEST_F(Settings, AShareIsAskedOfThePhoneAndRememberedOnceItWentThrough) {
    const test::ScriptedPhone& android = restartOn(System::Android, "default");
    play("open SharedLayer\ntap shared_qq\ntap shared_timeline");
    EXPECT_THAT(android.transcript(), ElementsAre("AppActivity.shareMethod(II)V sharedType=1 callback",
                                                  "AppActivity.shareMethod(II)V sharedType=3 callback"));

    const test::ScriptedPhone& ios = restartOn(System::Ios, "store");
    play("open SharedLayer\ntap shared_weixin\ntap UI_activity_bg/Button\nexpect-no SharedLayer");
    EXPECT_THAT(ios.transcript(), ElementsAre("SharedSDK.shareMethod sharedType=2 callback"));
    EXPECT_EQ(prefs().getInteger("sharedFlag"), 0);
    // Closing the page has left the flag at 0. Only the phone's answer, followed by one frame,
    // turns it to 1.
    ios.answer(1, "callback", std::nullopt);
    session.frame();
    EXPECT_EQ(prefs().getInteger("sharedFlag"), 1);
}

} // namespace
} // namespace tarnvale
