#include "engine/render/TextureCache.h"
#include "support/game/GameTest.h"

namespace tarnvale {
namespace {

/// A page opened over the hub, as the player would open it.
class PagePictures : public test::GameTest, public testing::WithParamInterface<std::string_view> {};

// A page that asks for a picture only once it has waited for another decodes them one after the other: its build
// takes their sum instead of the longest of them. Over a battle, the count begins once the battle stands.
TEST_P(PagePictures, AskForEveryPictureBeforeWaitingForAny) {
    play("player 阿斗");
    TextureCache& cache = TextureCache::current();
    cache.takeChained();
    session.setOnBackdropReady([&cache] { cache.takeChained(); });
    play(fmt::format("open {}", GetParam()));
    EXPECT_THAT(cache.takeChained(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(SlowestToBuild, PagePictures,
                         testing::Values("WinLayer", "WinLayerChallenge", "LotteryLayer", "RewardsAllLayer",
                                         "TrialsLayer", "DownLoadNewVersion", "EquipSettingLayer"));

} // namespace
} // namespace tarnvale
