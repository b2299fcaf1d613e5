/*
 * Checks that leaving the opening releases its pictures but keeps the hub's background, starting
 * from the game's own welcome and not from an empty scene.
 */
#include "app/common/Hub.h"
#include "support/game/GameTest.h"

namespace tarnvale {
namespace {

class Welcome : public test::GameTest {};

TEST_F(Welcome, TheOpeningsPicturesGoWithItButTheCampsBackgroundStays) {
    play("until LoginTalkActOneLayer");
    TextureCache& textures = TextureCache::current();
    const std::vector<std::string_view> opening{"resources/UI/loginTalk_room.png", "resources/UI/UI_loginTalk.png"};
    // Without this the later check would pass for pictures that were not loaded at all.
    for (const std::string_view picture : opening)
        ASSERT_TRUE(textures.find(picture)) << picture;

    Director::current().replaceScene(create<Scene>());
    session.frame();
    session.frame();
    for (const std::string_view picture : opening)
        EXPECT_FALSE(textures.find(picture)) << picture;
    EXPECT_TRUE(textures.find(kHubBackground));
}

} // namespace
} // namespace tarnvale
