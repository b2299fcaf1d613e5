/*
 * Feeds touches into the stage and checks which listeners hear them, in what order and with what
 * merged movement. Most tests attach listeners that append their name and the phase to one shared
 * list, then compare that list with the expected sequence. Handlers may swallow touches, remove
 * nodes or replace the scene while a touch is being delivered, so the order in which nodes are
 * added matters. The last test asks nodes directly whether they are hit.
 */
#include "stage/Stage.h"

namespace engine {
namespace {

using enum TouchPhase;
using testing::ElementsAre;

class Touches : public test::Stage {
protected:
    /// Claims every touch and notes what it hears.
    TouchListener& eavesdrop(Node& node, const std::string& name, bool swallow = false) {
        // The text is copied into each handler, which outlives this call. The true it returns
        // claims the touch when it begins, and without a claim the later phases would not be
        // heard.
        const auto note = [this, name](const char* what) {
            return [this, entry = name + what](const Touch&) {
                heard.push_back(entry);
                return true;
            };
        };
        // The handlers are given by position: began, moved, ended, cancelled. The returned
        // reference lets a test replace one of them or change swallow afterwards.
        return node.listen({note(""), note(" moved"), note(" ended"), note(" cancelled"), {}, swallow});
    }

    std::vector<std::string> heard;
};

TEST_F(Touches, AreHeardInTheReverseOfDrawingOrderUntilSwallowed) {
    const auto parent = scene().add<Node>();
    eavesdrop(scene(), "scene");
    eavesdrop(*parent, "parent");
    eavesdrop(*parent->addChild(create<Node>(), 5), "high");
    eavesdrop(*parent->add<Node>(), "first");
    eavesdrop(*parent->add<Node>(), "second");
    // Order -1 puts this node beneath its own parent, so it hears after the parent, and by
    // swallowing it keeps the touch from the scene.
    eavesdrop(*parent->addChild(create<Node>(), -1), "under", true);
    // Added last, this branch would be the first to hear and would swallow everything, so it is
    // silent only because its parent is deaf.
    const auto deaf = scene().add<Node>();
    eavesdrop(*deaf->add<Node>(), "in a deaf node", true);
    deaf->setDeaf(true);

    touch(Began, {10, 10});
    EXPECT_THAT(heard, ElementsAre("high", "second", "first", "parent", "under"));
}

TEST_F(Touches, AListenerThatStartsSwallowingCutsOffThoseBehindButTheyLearnItIsOver) {
    eavesdrop(*scene().add<Node>(), "back");
    TouchListener& front = eavesdrop(*scene().add<Node>(), "front");
    // This replaces the noting handler, so no "front moved" is heard. The first move passes on to
    // the back, the second and third are swallowed, and the back is told of a cancellation once
    // the front has ended.
    front.moved = [&](const Touch& touch) { front.swallow = touch.moves >= 2; };

    drag({0, 0}, {30, 0}, 3);
    EXPECT_THAT(heard, ElementsAre("front", "back", "back moved", "front ended", "back cancelled"));
}

TEST_F(Touches, FingersAreIndependentAndTheirMovesMergeWithinAFrame) {
    std::vector<std::tuple<int, int, float>> moves;
    scene().listen({.began = [](const Touch&) { return true; },
                    .moved = [&](const Touch& touch) { moves.emplace_back(touch.id, touch.moves, touch.delta().x); }});
    Input& input = Input::current();
    // Finger 1 has not begun yet, so this move counts for nothing.
    input.touch(Moved, 1, {5, 0});
    input.touch(Began, 1, {0, 0});
    input.touch(Began, 2, {100, 0});
    // The three moves of each finger become one in the next frame: finger 1 goes from 0 to 3,
    // finger 2 from 100 to 97.
    for (const float x : {1, 2, 3}) {
        input.touch(Moved, 1, {x, 0});
        input.touch(Moved, 2, {100 - x, 0});
    }
    step();
    // The finger is already at 3, so a move to the same place is not told.
    touch(Moved, {3, 0}, 1);
    EXPECT_THAT(moves, ElementsAre(std::tuple(1, 1, 3.f), std::tuple(2, 1, -3.f)));
}

TEST_F(Touches, AHandlerMayRemoveItsOwnNodeAndTheOnesStillToHear) {
    const auto list = scene().add<Node>();
    eavesdrop(*list->add<Node>(), "other row");
    const auto row = list->add<Node>();
    // A long name lives on the heap, so reading it in the handler after the removal works only if
    // the node itself is still alive.
    row->setName("a name too long for the short string buffer");
    eavesdrop(*row, "row").ended = [&, row](const Touch&) {
        // Both rows go while the end of the touch is being delivered. The other row, though it
        // claimed the touch, hears no more of it, and neither does the row added here.
        list->removeAllChildren();
        eavesdrop(*list->add<Node>(), "new row");
        EXPECT_FALSE(row->isOnStage());
        heard.push_back(row->name());
    };

    tap({1, 1});
    EXPECT_THAT(heard, ElementsAre("row", "other row", "a name too long for the short string buffer"));
    EXPECT_FALSE(row);
}

TEST_F(Touches, NoneReachesALeavingSceneAndTheOldSceneExitsBeforeTheNewEnters) {
    struct Announcer : Node {
        Announcer(std::vector<std::string>& list, std::string who) : heard(list) { setName(std::move(who)); }
        void onEnter() override { heard.push_back(name() + " enters"); }
        void onExit() override { heard.push_back(name() + " exits"); }
        std::vector<std::string>& heard;
    };
    const auto old = scene().add<Announcer>(heard, "old");
    eavesdrop(scene(), "behind");
    old->listen({.began = [](const Touch&) { return true; },
                 .ended = [&](const Touch&) { Director::current().replaceSceneWith(create<Announcer>(heard, "new")); },
                 .swallow = false});

    // Both taps arrive before the next frame. The first one's end asks for the new scene, after
    // which "behind" hears neither that end nor the second tap.
    for (int taps = 0; taps < 2; ++taps) {
        Input::current().touch(Began, 0, {});
        Input::current().touch(Ended, 0, {});
    }
    step();
    EXPECT_THAT(heard, ElementsAre("old enters", "behind", "old exits", "new enters"));
    EXPECT_FALSE(old);
}

TEST_F(Touches, HitTestsFollowTransformsAndClipping) {
    const auto window = scene().add<Node>();
    window->setContentSize({200, 300});
    const auto bar = window->add<Node>();
    bar->setContentSize({100, 10});
    bar->setPosition({150, 400});
    // Turned by 90 degrees and doubled, the bar hangs down from its position: it covers x from 150
    // to 170 and y from 200 to 400.
    bar->setRotation(90);
    bar->setScale(2);

    EXPECT_TRUE(bar->hits({160, 210}));
    EXPECT_FALSE(bar->hits({140, 210}));
    EXPECT_TRUE(bar->hits({160, 390}));
    // The window ends at y 300, so the part of the bar above it no longer takes hits.
    window->setClips(true);
    EXPECT_FALSE(bar->hits({160, 390}));
    // A scale of zero cannot be inverted, and even the node's own position must then count as a
    // miss.
    bar->setScale(0);
    EXPECT_FALSE(bar->hits({150, 400}));
}

} // namespace
} // namespace engine
