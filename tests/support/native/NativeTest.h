#pragma once

#include "engine/system/Clock.h"
#include "engine/system/Files.h"
#include "engine/system/Random.h"
#include "engine/system/TemporaryFolder.h"
#include "native/Native.h"

#include <gmock/gmock.h>

namespace test {

/// A test of rules that need the native layer but no screen. It starts on a fresh save, with no player yet, on
/// 2026-03-02 at 09:00.
class NativeTest : public testing::Test {
protected:
    NativeTest();

    /// Ends the frame and the game, and starts again with `settings` as far as the welcome scene takes it.
    void restart();
    tarnvale::PlayerData& createPlayer() { return db().createPlayerData("阿斗"); }
    void setDate(std::string_view moment) { clock.setLocalTime(engine::LocalTime::parse(moment)); }

    static tarnvale::DDbManager& db() { return tarnvale::DDbManager::getShareInstance(); }
    static tarnvale::PlayerData& player() { return db().player(); }
    static tarnvale::PrefStore& prefs() { return tarnvale::PrefStore::getInstance(); }
    static tarnvale::DCupTaskManager& counters() { return tarnvale::DCupTaskManager::getInstance(); }

    engine::TemporaryFolder folder;
    engine::Clock clock{engine::LocalTime{.year = 2026, .month = 3, .day = 2, .hour = 9}};
    engine::Random random{1};
    engine::Files files{{folder / "content", "assets"}};
    tarnvale::NativeSettings settings{.saveFolder = folder / "save", .version = "1.1.8"};
    std::optional<tarnvale::Native> native;
};

} // namespace test
