/*
 * Plays real battles through scripted input and checks what the field shows: the camera, banners,
 * talks, gates, railings and traps. Most tests open a level with the fixture, then either press
 * buttons as a player would or send an event straight to the field, let frames pass and look at
 * the nodes. The camera's arithmetic is also tested alone, without a battle. Times in the scripts
 * are chosen to fall just before and just after a change, so altering a duration in the game means
 * altering the waits here.
 */
#include "app/configs/GameTables.h"
#include "app/layers/battle/CombatLayer.h"
#include "app/layers/battle/CombatUiLayer.h"
#include "app/layers/battle/MapScene.h"
#include "app/layers/battle/StoryLayer.h"
#include "app/objects/battle/AttackGateStoneLayer.h"
#include "app/objects/battle/ObstacleBase.h"
#include "app/objects/battle/ObstacleClamp.h"
#include "app/views/CombatScene.h"
#include "native/battle/view/UnitView.h"
#include "support/game/GameTest.h"

#include <set>

namespace tarnvale {
namespace {

// Opens a battle and keeps a handle on its map scene. A test calls `open` before any other helper,
// since they all reach the battle through `field`.
class Battlefield : public test::GameTest {
protected:
    /// `more`: whether the general is fed, and what the player takes along.
    MapScene& open(int level, const std::string& more = "") {
        play(fmt::format("open CombatScene {} 1 {}", level, more));
        for (Node* view : runningScene().children())
            if (const auto scene = dynamic_cast<CombatScene*>(view))
                field = scene->mapScene();
        // The opening talk, hurried, and the controls back.
        if (playtest::findTarget("StoryLayer"))
            play("tap accelerate\nuntil-no StoryLayer 30\nwait 0.5");
        return *field;
    }

    // Id and side must both match, since the two sides may own obstacles of the same kind; the
    // first match wins. Throwing stops a test whose level lacks the obstacle, instead of handing
    // it a wrong one.
    ObstacleItem& obstacle(std::string_view id, bool friendly = false) {
        DCombatManagerNode& battle = *field->combatLayer()->combatManager_;
        for (int index = 0; index < battle.getObstacleSize(); ++index) {
            ObstacleItem& item = *battle.getObstacleFormIndex(index);
            if (item.getObstacleId() == id && item.isFriend() == friendly)
                return item;
        }
        throw std::logic_error("no such obstacle");
    }

    // `percent` is the health that is left, not the damage done. The event goes straight to the
    // field, so a test can set off any threshold without fighting its way there.
    void hit(ObstacleItem& item, std::string_view side, int percent) {
        const CombatEvent event(CombatEvent::Type::HpChangeGate, {.id = side, .hp = percent, .item = &item});
        field->ListenEvent(Observer::mapAttackObstacle, &event);
    }

    // Counts the pieces by their type among the children of the gate layer, where other things may
    // lie too.
    std::size_t debris() const {
        std::size_t count = 0;
        for (Node* child : field->map()->require("GateLayer")->children())
            count += dynamic_cast<AttackGateStoneLayer*>(child) != nullptr;
        return count;
    }

    Handle<MapScene> field;
};

TEST(BattlefieldCamera, TheHeroStaysAThirdAcrossExceptNearTheEnds) {
    struct Case {
        float heroX, previousX;
        CameraStep step;
    };
    // With a screen of 1334 on a field of 3000, the field's x runs from 0 down to 1334 - 3000 =
    // -1666. In between it is a third of the screen minus the hero's x: for a hero at 1000 that is
    // about -555, which is below the previous -400 and so counts as a move to the left. For a hero
    // at 600 it is about -155, a move to the right.
    const Case cases[] = {
        {100, -50, {0, MoveDir::Right}},        // the left end holds, and the direction stays
        {2900, -1600, {-1666, MoveDir::Right}}, // the right end holds
        {1000, -400, {-1000 + 1334.f / 3, MoveDir::Left}},
        {600, -400, {-600 + 1334.f / 3, MoveDir::Right}},
    };
    for (const Case& each : cases) {
        const CameraStep step = moveBorder(each.heroX, each.previousX, MoveDir::Right, 1334, 3000);
        EXPECT_FLOAT_EQ(step.x, each.step.x) << each.heroX;
        EXPECT_EQ(step.direction, each.step.direction) << each.heroX;
    }
}

TEST(BattlefieldCamera, TheCameraEasesIntoATurnAndKeepsUpWithAWalk) {
    constexpr float frame = 1.f / 60;
    constexpr float walk = 150; // units a second
    float x = 0, speed = 0, target = 0, step = 0;
    // The hero walks right for a second, then turns and walks back.
    for (int n = 1; n <= 120; ++n) {
        // The turn comes after frame 60, the hardest moment for the camera, because its target
        // reverses at full speed.
        target += (n <= 60 ? walk : -walk) * frame;
        const float before = x;
        x = followSmoothly(x, target, speed, MapScene::kCameraLag, frame);
        // Compares this frame's step with the last one. A full walking step is 150 / 60 = 2.5
        // units, so the step may change by less than 0.625 units from one frame to the next.
        const float change = std::abs((x - before) - step);
        step = x - before;
        EXPECT_LT(change, 0.25f * walk * frame) << "frame " << n << ": the field jerks";
        // After a second of steady walking the camera trails by a fixed distance, the walk's speed
        // times the lag, instead of falling further behind.
        if (n == 60) {
            EXPECT_NEAR(target - x, walk * MapScene::kCameraLag, 2) << "it keeps up with the walk";
        }
    }
    for (int n = 0; n < 60; ++n)
        x = followSmoothly(x, target, speed, MapScene::kCameraLag, frame);
    EXPECT_NEAR(x, target, 0.5f) << "it comes to rest on a hero who stands";
    // The speed is reset inside the call so that the one-second frame starts from rest; an
    // unstable step would shoot far past 300.
    EXPECT_NEAR(followSmoothly(0, 300, speed = 0, MapScene::kCameraLag, 1), 300, 10) << "a long frame lands, stable";
}

TEST(BattlefieldCamera, TheForegroundWrapsItsTilesRound) {
    auto layer = create<Node>();
    CircleMove move{.Layer = layer.get(), .Node1 = layer->add<Node>(), .Node2 = layer->add<Node>(), .nodeWidth = 3000};
    move.Node2->setX(3000);
    // The layer moves by 0.8 of the distance given: 0.8 * -1700 = -1360. The first tile goes from
    // 0 to 6000, two tile widths on, which puts it directly behind the second tile at 3000.
    move.MoveCloud(-1700, MoveDir::Left);
    EXPECT_FLOAT_EQ(layer->position().x, -1360);
    EXPECT_FLOAT_EQ(move.Node1->position().x, 6000) << "the tile that has passed goes round to the far side";
    EXPECT_FLOAT_EQ(move.preScreenPosX, -3000);
}

TEST_F(Battlefield, TheCameraFollowsAWalkSmoothlyThroughTheShakeOfASkill) {
    open(2);
    // The half second lets the camera reach its steady speed before the first step is recorded.
    play("press ui_right_button\nwait 0.5");
    std::vector<float> steps;
    for (int frame = 0; frame < 90; ++frame) {
        if (frame == 30)
            field->ListenEvent(Observer::combat_shakeScreen, {});
        const float before = field->map()->position().x;
        session.frame();
        steps.push_back(field->map()->position().x - before);
    }
    play("release ui_right_button");
    // Takes frame 45 as the measure, 15 frames after the shake was asked for. The steps before the
    // shake and those after it must both agree with it, so a shake that moved the map itself would
    // show.
    const float usual = steps[steps.size() / 2];
    EXPECT_LT(usual, 0) << "the map moves left as he walks right";
    for (const float step : steps)
        EXPECT_NEAR(step, usual, 0.5f) << "no frame jumps or lags behind the walk";
}

TEST_F(Battlefield, ASparkTakesTheSizeOfTheFigureItLandsOn) {
    open(1);
    // The hero walks into the first rats; the first spark is on one of them or on him, both smaller than usual.
    play("press ui_right_button\nuntil hurt 20\nrelease ui_right_button");
    const Node* spark = playtest::findTarget("hurt");
    ASSERT_NE(spark, nullptr);
    // The absolute value is taken because a mirrored figure has a negative horizontal scale. The
    // lower bound catches a spark shrunk almost to nothing.
    EXPECT_LT(std::abs(spark->scale().x), 0.95f) << "a spark drawn for a tall figure floats over a rat's head";
    EXPECT_GT(std::abs(spark->scale().x), 0.3f);
}

// The banner of a finished task stands high over the fighters for its whole time, also under the dialogue that
// follows it.
TEST_F(Battlefield, AFinishedTasksBannerStandsHighThroughTheDialogueThatFollows) {
    open(1);
    field->combatUiLayer()->taskFinsh("赶走鼠兵");
    const Node* banner = playtest::findTarget("UI_ui_taskFinish.png");
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->screenPosition().y, screenCentre().y + 280);
    field->ListenEvent(Observer::startStory, StoryCue{.taskId = "RW001001", .phase = StoryPhase::finish});
    const StoryLayer* talk = nullptr;
    for (Node* child : field->children())
        if (const auto* found = dynamic_cast<StoryLayer*>(child))
            talk = found;
    ASSERT_NE(talk, nullptr);
    EXPECT_GT(talk->fill().a, 0) << "the battle behind the speakers is shaded";
    EXPECT_GT(banner->z(), talk->z()) << "the banner stands over the veil and the bubble";
    // The banner must still show 1.4 s into the talk and be gone by 1.6 s, so its time is neither
    // cut short by the dialogue nor prolonged by it.
    play("expect StoryLayer\nwait 1.4\nexpect UI_ui_taskFinish.png\nwait 0.2\nexpect-no UI_ui_taskFinish.png");
}

// Of the tale's 358 phases 78 say nothing; they must not flash a page or twitch the controls.
TEST_F(Battlefield, APhaseWithNothingToSayOpensNoPageAndLeavesTheControlsBe) {
    open(1);
    const StoryCue silent{.taskId = "RW001002", .phase = StoryPhase::finish};
    // Makes sure that the phase is still silent in the table; were a text added to it, the checks
    // below would fail for the wrong reason.
    ASSERT_EQ(tables().GameConfig_Story.find(silent.taskId, silent.phase), nullptr);
    CombatUiLayer& hud = *field->combatUiLayer();
    field->ListenEvent(Observer::startStory, silent);
    EXPECT_EQ(playtest::findTarget("StoryLayer"), nullptr);
    EXPECT_EQ(playtest::findTarget("accelerate"), nullptr);
    // Watches for thirty frames, because a page that opens late or controls that shrink and come
    // back would escape a single look.
    for (int frame = 0; frame < 30; ++frame) {
        session.frame();
        ASSERT_EQ(hud.scale().x, 1) << "frame " << frame;
        ASSERT_EQ(playtest::findTarget("StoryLayer"), nullptr) << "frame " << frame;
    }
}

// Once the hero's talking figure is on the screen, the fighter behind the veil is out of sight until the talk ends;
// before his first line, and in a talk he takes no part in, he stays in sight.
TEST_F(Battlefield, TheHeroIsSeenOnceWhileHeTalks) {
    open(1);
    CombatHero& hero = field->combatLayer()->getHero();
    ASSERT_TRUE(hero.isVisible()) << "he comes back after the opening talk";
    const struct {
        StoryCue cue;
        bool speaksFirst;
        bool speaks;
    } cases[] = {
        {{.taskId = "RW005001", .phase = StoryPhase::begin}, true, true},
        {{.taskId = "RW001001", .phase = StoryPhase::finish}, false, true},
        {{.taskId = "RW011002", .phase = StoryPhase::begin}, false, false},
    };
    for (const auto& [cue, speaksFirst, speaks] : cases) {
        SCOPED_TRACE(cue.taskId);
        field->ListenEvent(Observer::startStory, cue);
        play("expect StoryLayer");
        // A talk that he opens hides him at once. In the others he must still be in sight at this
        // point, before any line has been hurried on.
        EXPECT_EQ(hero.isVisible(), !speaksFirst);
        play("tap accelerate");
        bool hidden = false;
        // At most 1800 steps of 0.016 s, about 29 s, so that a talk which never closes fails the
        // test instead of hanging it.
        for (int frame = 0; frame < 60 * 30 && playtest::findTarget("StoryLayer"); ++frame) {
            // Remembers that he was hidden at any time, since he is back in sight when the loop
            // ends.
            hidden = hidden || !hero.isVisible();
            play("wait 0.016");
        }
        EXPECT_EQ(hidden, speaks);
        EXPECT_TRUE(hero.isVisible());
    }
}

// In a crowd the player's own troops are known by the banner on their backs, whatever their family and tier; the
// enemy's troops of the same kinds wear none.
TEST_F(Battlefield, EveryTroopOfThePlayersSideWearsABannerAndNoEnemyDoes) {
    // Ids run family by family with three tiers each. Troop 5 gives 5 - 4 % 3 = 4, so its record
    // is GW004, and 4 % 3 = 1 means that the record advances once to become GW005.
    for (int troop = 1; troop <= 21; ++troop) {
        const std::string id = fmt::format("GW{:03}", troop);
        const std::string family = fmt::format("GW{:03}", troop - (troop - 1) % 3); // its first tier's record
        startOnEmptyScene();
        play("set level 60");
        for (const std::string& held : player().getCorpsList())
            player().removeCorpsId(held);
        SoldierData& record = db().getSoldier(family);
        record.setOpen(true);
        for (int tier = 1; tier <= (troop - 1) % 3; ++tier)
            record.advance();
        // Confirms the arithmetic above before a battle is fought with the troop.
        ASSERT_EQ(record.getId(), id);
        open(5, "0 " + id);
        DCombatManagerNode& battle = *field->combatLayer()->combatManager_;
        play(fmt::format("tap corps_{}\nwait 0.5", id));
        std::vector<std::string> flagged;
        int troops = 0;
        // Walks the whole tree of nodes, and is a `std::function` because a plain lambda cannot
        // call itself by name.
        const std::function<void(const Node&)> look = [&](const Node& node) {
            if (node.content().picture == battle::UnitView::kAllyFlag && node.isShown())
                flagged.emplace_back(node.name());
            if (node.className() == "UnitView" && std::string(node.name()).starts_with("GW0"))
                ++troops;
            for (const Node* child : node.children())
                look(*child);
        };
        look(runningScene());
        // Comparing the whole list catches a missing banner, a second one and one on the wrong
        // figure alike.
        EXPECT_EQ(flagged, std::vector<std::string>{id}) << "one banner, on the player's " << id;
        // The count covers the troops of both sides, so the single one that the player sent is
        // taken off.
        EXPECT_EQ(troops - 1, battle.getEmenysNum()) << "the enemy's troops are on the field, bare";
        // Without an enemy on the field, the check for bare backs would prove nothing.
        EXPECT_GT(battle.getEmenysNum(), 0);
    }
}

TEST_F(Battlefield, ALevelBeyondTheTableFightsOnTheLastMap) {
    const Table<int>& sort = tables().MapSort;
    // Any number past the end of the table gives the layout of its last row, here tried with five
    // beyond.
    EXPECT_EQ(mapLayoutOf(sort.size() + 5), mapLayoutOf(sort.size()));
    EXPECT_EQ(mapLayoutOf(1), fmt::format("resources/csb/map/mapFix_{}/MapScene.csb", sort.row(1)));
}

TEST_F(Battlefield, AGateBreaksBelowHalfAndItsBarGoesAtNothing) {
    open(1);
    ObstacleItem& gate = obstacle("GW022");
    ASSERT_TRUE(field->enemyGateIndex());
    const auto& halves = field->gates("enemy").halves;
    const auto& bar = field->gates("enemy").bar.barNode;

    hit(gate, "enemy", 51);
    EXPECT_TRUE(halves[0]->isVisible());
    EXPECT_FALSE(halves[1]->isVisible());
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(debris(), 1u);
    // The change lies between 51 and 50: at exactly 50 the gate is already broken.
    hit(gate, "enemy", 50);
    EXPECT_FALSE(halves[0]->isVisible());
    EXPECT_TRUE(halves[1]->isVisible());
    EXPECT_TRUE(halves[3]->isVisible());
    EXPECT_EQ(debris(), 2u) << "a hit within the shake still throws";

    // The bar goes 3 s after the last hit, while the debris, whose time starts only at the top of
    // its arc, needs the further 0.8 s.
    play("wait 3.1");
    EXPECT_FALSE(bar->isVisible());
    play("wait 0.8");
    EXPECT_EQ(debris(), 0u) << "debris goes 3 s after the top of its arc";
    // A hit that leaves nothing does not bring the bar back, and the broken half stays in place.
    hit(gate, "enemy", 0);
    EXPECT_FALSE(bar->isVisible());
    EXPECT_TRUE(halves[1]->isVisible());
}

TEST_F(Battlefield, RailingsBreakAtThirtyPercentAndThornsWritheOn) {
    open(3);
    ObstacleItem& railing = obstacle("GW023");
    // The handle does not keep the view alive: it turns false once the view is gone, which the
    // check after the last hit relies on.
    const auto view = field->obstacleView(railing.getIndex()).as<ObstacleBase>();
    ASSERT_TRUE(view);
    hit(railing, "", 31);
    EXPECT_EQ(view->sprite()->picture()->name, "mapB_GW023.png");
    EXPECT_TRUE(view->barShown());
    hit(railing, "", 30);
    EXPECT_EQ(view->sprite()->picture()->name, "mapB_Damage_GW023.png");
    play("wait 2");
    // The picture follows the health given with each hit, so a railing that had broken at 30 looks
    // whole again at 35.
    hit(railing, "", 35);
    EXPECT_EQ(view->sprite()->picture()->name, "mapB_GW023.png");
    // Four seconds have now passed since the first hits but only two since the last, so a bar
    // still timed from the first would already be gone.
    play("wait 2");
    EXPECT_TRUE(view->barShown()) << "each hit shows the bar for another 3 s";
    play("wait 1.1");
    EXPECT_FALSE(view->barShown());
    hit(railing, "", 0);
    play("wait 0.1");
    EXPECT_FALSE(view);

    ObstacleItem& thorns = obstacle("GW024");
    const auto thorn = field->obstacleView(thorns.getIndex()).as<ObstacleBase>();
    ASSERT_TRUE(thorn);
    // Ten percent is far below the point where a railing changes its picture, yet thorns keep
    // moving and show their bar.
    hit(thorns, "", 10);
    EXPECT_TRUE(thorn->sprite()->hasActions());
    EXPECT_TRUE(thorn->barShown());
}

TEST_F(Battlefield, ObstaclesStandWhereTheyAreDrawn) {
    open(3);
    ObstacleItem& railing = obstacle("GW023");
    const auto view = field->obstacleView(railing.getIndex());
    // An obstacle's place is a percentage of the field's width: on a field 3000 wide, 40 would
    // stand at 1200.
    EXPECT_NEAR(view->position().x, field->getWH().width * railing.getPos() / 100, 0.5);
    EXPECT_NEAR(view->position().y, field->combatLayer()->getHero().getPosition().y, 0.5);
}

TEST_F(Battlefield, APieceFromTheEnemysGateFliesLeftAndRollsToAStop) {
    // The number is the height of the ground on which the piece comes to lie.
    auto stone = create<AttackGateStoneLayer>(190.f);
    stone->reverse();
    stone->setPosition({2700, 200});
    stone->start();
    EXPECT_TRUE(stone->thrownLeft());
    EXPECT_LT(stone->horizontalSpeed(), 0);
    // Drag has the sign of the speed, so taking it away brings a leftward speed up towards zero:
    // -100 with a drag of -60 becomes -99 after one frame.
    EXPECT_LT(stone->drag(), 0);
    float lastX = stone->position().x;
    for (int frame = 0; frame < 600 && stone->horizontalSpeed() < 0; ++frame) {
        const float speed = stone->horizontalSpeed();
        // Read before the step, because the drag is checked only for a piece that was already on
        // the ground when the frame began.
        const bool grounded = stone->position().y <= 190;
        stone->calculate(1.f / 60);
        EXPECT_LE(stone->position().x, lastX + 0.1f);
        if (grounded) {
            EXPECT_NEAR(stone->horizontalSpeed(), speed - stone->drag() / 60, 1e-3);
        }
        lastX = stone->position().x;
    }
    // Also fails if the loop ran out of its 600 frames with the piece still rolling.
    EXPECT_GE(stone->horizontalSpeed(), 0);
    const Vec2 rest = stone->position();
    stone->calculate(1.f / 60);
    EXPECT_EQ(stone->position(), rest) << "at rest it moves no more";
    EXPECT_EQ(rest.y, 190);
}

TEST_F(Battlefield, ATrapFallsOntoTheHerosLineLetsGoOfItsPictureAndGoes) {
    open(4);
    ObstacleItem& item = obstacle("GW025");
    const auto trap = field->obstacleView(item.getIndex()).as<ObstacleClamp>();
    ASSERT_TRUE(trap);
    const ObstacleDrop drop{.obstacleId = "GW025", .obstacleData = &item, .Index = item.getIndex()};
    field->ListenEvent(Observer::levels_Obstacle_drop, drop);
    EXPECT_EQ(trap->sprite()->picture()->name, "mapB_GW025_2.png");
    EXPECT_TRUE(item.getShowNode());
    // The trap lets go of its item between 0.18 s and 0.22 s after the drop, so these two waits
    // close in on the moment of landing.
    play("wait 0.18");
    EXPECT_TRUE(item.getShowNode());
    play("wait 0.04");
    EXPECT_FALSE(item.getShowNode());
    const float ground = field->combatLayer()->getHero().getPosition().y;
    // Both heights are compared on the screen, since the ground line is given in the layer's own
    // coordinates and the sprite is nested elsewhere.
    EXPECT_NEAR(trap->sprite()->screenPosition().y, field->map()->require("GateLayer")->toScreen({0, ground}).y, 1)
        << "its spikes, in the middle of the picture, come down on the ground line";
    play("wait 1.05");
    EXPECT_FALSE(trap);
}

} // namespace
} // namespace tarnvale
