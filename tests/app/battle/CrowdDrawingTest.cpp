/*
 * Draws one crowded battle frame twice, with and without the renderer's reordering, and requires
 * the same pixels from fewer draw calls. The helper plays a real fight until enough fighters are
 * on the field. No game frame runs between the two captures, so both show the same moment.
 */
#include "app/layers/battle/CombatLayer.h"
#include "app/layers/battle/MapScene.h"
#include "app/views/CombatScene.h"
#include "native/battle/content/BattleTables.h"
#include "support/game/GameTest.h"

namespace tarnvale {
namespace {

class CrowdDrawing : public test::GameTest {
protected:
    static constexpr int kLevel = 70;
    static constexpr int kCrowd = 45;

    /// A story battle late in the game, fought on automatic play by a grown player who keeps sending troops, until
    /// the field is crowded with fighters of many kinds, their effects and the heads-up layer.
    DCombatManagerNode& crowd() {
        startOnEmptyScene();
        const battle::Progress progress =
            BattleTables::current().rank(BattleTables::current().rankOf(kLevel, 2)).intended;
        // Experience is set first and upgrade then applies it, so the player has the hero level
        // intended for this battle.
        player().setExp(Tables::current().hero.levels.row(progress.hero).exp);
        player().upgrade();
        // A troop has to be opened and given a place before it can be chosen for it, so the three
        // calls follow this order for every id.
        for (const std::string& id : progress.troops) {
            db().getSoldier(id).setOpen(true);
            player().openCorpsButton();
            player().setCorpsId(id);
        }
        auto scene = create<CombatScene>();
        scene->setMapId(kLevel);
        scene->setSelectDiff(2);
        const Handle<CombatScene> battle = Director::current().replaceSceneWith(std::move(scene));
        session.frame();
        session.frame();
        CombatLayer& controller = *battle->mapScene()->combatLayer();
        controller.setAutoCombat(true);
        DCombatManagerNode& fight = *controller.combatManager_;
        const std::vector<std::string> troops = player().getCorpsList();
        // Stops at 45 fighters on both sides together, or after 1800 frames if the crowd never
        // forms; the test asserts the number itself.
        for (int frame = 0; frame < 60 * 30 && fight.getFrisNum() + fight.getEmenysNum() < kCrowd; ++frame) {
            if (frame % 60 == 0)
                controller.addHp(100000);
            // Sends one troop every tenth frame, in turn: with three troops, frames 0, 10, 20 and
            // 30 send numbers 0, 1, 2 and 0. The list must not be empty, as its size is the
            // divisor.
            if (frame % 10 == 0)
                fight.addFriend(troops.at(std::size_t(frame / 10) % troops.size()));
            session.frame();
        }
        return fight;
    }
};

TEST_F(CrowdDrawing, BatchesPastWhatTheyDoNotTouchWithoutChangingAPixel) {
    const DCombatManagerNode& fight = crowd();
    ASSERT_GE(fight.getFrisNum() + fight.getEmenysNum(), kCrowd);

    engine::Renderer& renderer = session.game().engine().draw();
    // The image and the call count must be read before the next draw, which replaces them.
    const engine::Image merged = renderer.capture();
    const int mergedCalls = renderer.drawCalls();
    renderer.setReordering(false);
    session.game().engine().draw();
    const engine::Image inOrder = renderer.capture();
    const int inOrderCalls = renderer.drawCalls();
    // Switched back on before the assertions, since a failing ASSERT leaves the test at once.
    renderer.setReordering(true);

    // The sizes are settled first because the loop reads both images with the bounds of one.
    ASSERT_EQ(merged.width(), inOrder.width());
    ASSERT_EQ(merged.height(), inOrder.height());
    int differing = 0;
    for (int y = 0; y < merged.height(); ++y)
        for (int x = 0; x < merged.width(); ++x)
            differing += merged.at(x, y) != inOrder.at(x, y);
    EXPECT_EQ(differing, 0);
    EXPECT_LT(mergedCalls, inOrderCalls);
    EXPECT_LE(mergedCalls, 40);
}

} // namespace
} // namespace tarnvale
