/*
 * Drives timers and actions with simulated time and compares the results with values worked out by
 * hand. The tests cover the independence from the frame rate, what happens to scheduled work when
 * its node waits, pauses or is removed, chains that take no time, and the values that actions pass
 * through and end on.
 */
#include "engine/action/Actions.h"
#include "engine/scene/ProgressBar.h"
#include "stage/Stage.h"

namespace engine {
namespace {

class Time : public test::Stage {};

TEST_F(Time, TimersAndActionsDoNotDependOnTheFrameRate) {
    // At 4 frames a second a single frame has to make up for 25 ticks of the 0.01 s timer.
    for (const int rate : {4, 30, 60, 144}) {
        SCOPED_TRACE(rate);
        const auto node = scene().add<Node>();
        int ticks = 0, once = 0, rounds = 0;
        node->every(0.01s, [&] { ++ticks; });
        node->after(2s, [&] { ++once; });
        // 2 s hold 2 / 0.07 = 28.57 rounds, so 28 calls, and the move covers 28.57 * 7 = 200 only
        // if the time left over from one round is carried into the next.
        node->run(act::forever(act::sequence({act::moveBy(0.07s, {7, 0}), act::call([&] { ++rounds; })})));
        // The spawn lasts as long as its longest part, 0.33 s, and the 17 turns take 0.17 s.
        // Scaling thus starts at 0.5 s and is half way from 1 to 4 after 2 s, at 2.5.
        node->run(act::sequence({act::spawn({act::delay(0.33s), act::moveBy(0.1s, {0, 5})}),
                                 act::repeat(act::rotateBy(0.01s, 1), 17), act::scaleTo(3s, 4)}));

        wait(2s, 1.0s / rate);
        EXPECT_EQ(ticks, 200);
        EXPECT_EQ(once, 1);
        EXPECT_EQ(rounds, 28);
        EXPECT_NEAR(node->position().x, 200, 0.01);
        EXPECT_NEAR(node->position().y, 5, 0.01);
        EXPECT_NEAR(node->rotation(), 17, 0.01);
        EXPECT_NEAR(node->scale().x, 2.5, 0.001);
        node->removeFromParent();
    }
}

TEST_F(Time, WaitsForTheStageAndThroughAPauseAndAStallCountsAQuarterSecond) {
    auto owned = create<Node>();
    int ticks = 0;
    owned->every(0.05s, [&] { ++ticks; });
    wait(1s);
    const auto node = scene().addChild(std::move(owned));
    // The time spent off the stage counts for nothing, and the 10 s frame is cut to 0.25 s: 0.25 /
    // 0.05 = 5 ticks.
    step(10s);
    EXPECT_EQ(ticks, 5);

    node->pause();
    wait(1s);
    node->resume();
    // Stops actions but not timers, so the 0.1 s after the pause bring two more ticks.
    node->stopAllActions();
    wait(0.1s);
    EXPECT_EQ(ticks, 7);
}

TEST_F(Time, ACallbackThatEndsItsActionOrItsNodeIsTheLastToRun) {
    const std::vector<std::function<void(Node&, Scheduled&)>> endings{
        [](Node&, Scheduled& scheduled) { scheduled.cancel(); },
        [](Node& node, Scheduled&) { node.removeFromParent(); },
        [](Node& node, Scheduled&) { node.parent()->removeFromParent(); },
    };
    for (const auto& end : endings)
        for (const bool timer : {false, true}) {
            // The extra node in between gives the third ending a parent to remove other than the
            // scene itself.
            const auto node = scene().add<Node>()->add<Node>();
            int calls = 0;
            Scheduled scheduled;
            // Counts after the ending, so what the callback has captured must still be there when
            // its action or node is already gone.
            const auto callback = [&] {
                end(*node, scheduled);
                ++calls;
            };
            // The spawn holds two calls due at the same instant; the second must not run once the
            // first has ended the action.
            scheduled = timer ? node->every(1ms, callback)
                              : node->run(act::forever(act::spawn({act::call(callback), act::call(callback)})));
            wait(0.1s);
            EXPECT_EQ(calls, 1);
            EXPECT_FALSE(scheduled.active());
        }
    EXPECT_EQ(Scheduler::current().size(), 0u);
}

TEST_F(Time, AnEndlessChainOfInstantsCannotHangAFrame) {
    int calls = 0, links = 0;
    scene().run(act::forever(act::call([&] { ++calls; })));
    std::function<void()> link = [&] {
        ++links;
        scene().after(0s, link);
    };
    link();
    step();
    EXPECT_LE(calls, 2);
    // One link comes from the direct call and one from the frame: a timer of no delay set during a
    // frame waits for the next frame.
    EXPECT_EQ(links, 2);
}

TEST_F(Time, BackstageTimersOutliveTheScene) {
    int onScene = 0, backstage = 0;
    scene().after(1s, [&] { ++onScene; });
    // Belongs to the director and not to a scene, so replacing the scene leaves it running.
    Director::current().backstage().after(1s, [&] { ++backstage; });
    Director::current().replaceScene(create<Scene>());
    wait(1s);
    EXPECT_EQ(onScene, 0);
    EXPECT_EQ(backstage, 1);
}

TEST_F(Time, ActionsPassThroughTheRightMiddleAndArriveExactly) {
    writePicture("t/a.png", {4, 4}, kWhite);
    writePicture("t/b.png", {4, 4}, kBlack);
    const auto bar = scene().add<ProgressBar>();
    bar->setPercent(33.3f);
    bar->setRotation(350);
    bar->run(act::spawn({act::progressTo(1s, 100), act::rotateTo(1s, 30), act::fadeOut(1s, Ease::In),
                         act::bezierTo(1s, {0, 80}, {80, 80}, {80, 0}), act::tintTo(1s, {55, 255, 255}),
                         act::blink(1s, 3), act::animate({"t/a.png", "t/b.png"}, 0.6s)}));

    wait(0.5s);
    // Turns the short way, 40 degrees from 350 up through 360 to 30, so the middle is 370, which
    // is 10.
    EXPECT_NEAR(bar->rotation(), 10, 0.01);
    // Easing in makes half the time a quarter of the way: 255 * 0.75 = 191.25.
    EXPECT_EQ(bar->opacity(), 191);
    EXPECT_EQ(bar->color().r, 155);
    // The curve starts at (0, 0). At its middle x = (3 * 80 + 80) / 8 = 40 and y = (3 * 80 + 3 *
    // 80) / 8 = 60.
    EXPECT_NEAR((bar->position() - Vec2{40, 60}).length(), 0, 0.01);
    // A picture is held for 0.6 s, so the second has not come yet.
    EXPECT_EQ(bar->content().picture, "t/a.png");

    wait(0.5s);
    EXPECT_EQ(bar->percent(), 100);
    EXPECT_EQ(bar->position(), (Vec2{80, 0}));
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->content().picture, "t/b.png");
}

} // namespace
} // namespace engine
