/*
 * Plays the user of buttons, lists, pages, sliders, text fields and layouts by sending touches,
 * wheel turns and key input, then checks what the widgets report. Widgets are built directly or
 * from JSON that load() writes to a file and adds to the scene as a layout. Clicks and changes
 * land in one shared list of numbers, whose order shows what was heard and when. Movement that
 * goes on after a touch, such as coasting or snapping, needs a wait before its result can be
 * checked. The later tests cover what a layout reads, where it places its nodes and how it refuses
 * damage.
 */
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "stage/Stage.h"
#include "support/Errors.h"

namespace engine {
namespace {

using enum TouchPhase;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class Widgets : public test::Stage {
protected:
    Widgets() { writePicture("t/square.png", {100, 100}, kWhite); }

    Handle<Layout> load(std::string_view json) {
        // Each call gets a new file name, so layouts in one test do not overwrite each other. The
        // first is layout1, which an error message is checked for further down.
        const std::string file = fmt::format("t/layout{}.csb", ++layouts_);
        writeResource(file, json);
        return scene().add<Layout>(file);
    }

    /// A list 300 high at the origin, of ten buttons 100 high that note their clicks.
    Handle<ListView> buttonList() {
        // Ten rows make 1000 in a view of 300, so the offset runs from 0 to 700. Row 1 is at the
        // top, from y 200 to 300.
        auto list = scene().add<ListView>();
        list->setContentSize({100, 300});
        for (int row = 1; row <= 10; ++row)
            list->append(create<Button>("t/square.png"))->onClick([this, row] { clicked.push_back(row); });
        return list;
    }

    std::vector<int> clicked;

private:
    int layouts_ = 0;
};

TEST_F(Widgets, AButtonClicksOnlyWhenPressedAndReleasedOnItWhileShownAndEnabled) {
    const auto panel = scene().add<Panel>();
    const auto button = panel->add<Button>("t/square.png");
    std::vector<TouchPhase> phases;
    button->onTouch([&](TouchPhase phase, const Touch&) { phases.push_back(phase); });
    button->onClick([&] { clicked.push_back(1); });

    // The button is 100 wide, so a single move to 200 leaves it: the press ends as cancelled and
    // does not click.
    drag({10, 10}, {200, 10}, 1);
    EXPECT_THAT(phases, ElementsAre(Began, Moved, Cancelled));
    // The panel is hidden and disabled, not the button, so the button has to heed the state of its
    // parents.
    panel->setVisible(false);
    tap({10, 10});
    panel->setVisible(true);
    panel->setEnabled(false);
    tap({10, 10});
    EXPECT_TRUE(clicked.empty());

    panel->setEnabled(true);
    // Finger 1 holds the button while another taps it. The tap must not release it, and both
    // together count once.
    touch(Began, {10, 10}, 1);
    tap({20, 20});
    EXPECT_TRUE(button->isPressed());
    touch(Ended, {10, 10}, 1);
    EXPECT_EQ(clicked.size(), 1u) << "two fingers make one click";
}

TEST_F(Widgets, DraggingARowScrollsTheListInsteadOfClickingAndAFlingCoastsToTheEnd) {
    const auto list = buttonList();
    std::vector<ScrollView::Event> bounces;
    list->onScroll([&](ScrollView::Event event) {
        if (event != ScrollView::Event::Scrolled)
            bounces.push_back(event);
    });
    // A finger that trembles by about 5 is still clicking and does not start a scroll.
    drag({50, 250}, {52, 255}, 2);
    EXPECT_THAT(clicked, ElementsAre(1));

    // The finger travels 260, so the offset is still below 350 when it lifts. The remaining way to
    // 700 is covered by coasting.
    drag({50, 20}, {50, 280}, 5);
    EXPECT_EQ(clicked.size(), 1u);
    EXPECT_LT(list->offset(), 350);
    wait(2s);
    EXPECT_EQ(list->offset(), 700);
    // At offset 700 row 10 lies from y 0 to 100. The second tap is above the view, where row 7
    // would be if the list did not clip it.
    tap({50, 50});
    tap({50, 350});
    EXPECT_THAT(clicked, ElementsAre(1, 10)) << "a row scrolled out of the view takes no tap";

    // The next drag has to start from the top of the list to pull it past its beginning.
    list->reveal(*list->items().front());
    drag({50, 280}, {50, 180});
    // The finger pulls 100 past the start, but the list follows by less than half of that and then
    // springs back to 0.
    EXPECT_THAT(list->offset(), AllOf(testing::Lt(0), testing::Gt(-50)));
    wait(1s);
    EXPECT_EQ(list->offset(), 0);
    EXPECT_THAT(bounces, ElementsAre(ScrollView::Event::BouncedAtEnd, ScrollView::Event::BouncedAtStart));
}

TEST_F(Widgets, ARowMayRebuildItsOwnList) {
    const auto list = buttonList();
    // This brings the last row under the tap at y 50.
    list->jumpTo(700);
    // clear() removes the very button whose handler is running, so the button and its handler have
    // to outlast the call.
    list->items().back().as<Button>()->onClick([list] {
        list->clear();
        list->append(create<Button>("t/square.png"));
    });
    tap({50, 50});
    wait(1s);
    ASSERT_EQ(list->items().size(), 1u);
    // The list now holds less than its height, so the old offset of 700 cannot stay. The single
    // row ends up at the top, from 200 to 300, with its middle at 250.
    EXPECT_EQ(list->items().front()->screenPosition(), (Vec2{50, 250}));
}

TEST_F(Widgets, TheWheelScrollsAListUnlessSomethingModalCoversIt) {
    const auto list = buttonList();
    const auto turnWheel = [&] {
        Input::current().wheel({50, 50}, -1);
        wait(1s);
        return list->offset();
    };
    const float once = turnWheel();
    EXPECT_GT(once, 0);
    // The layer lies over the list and claims every touch, which is enough to keep the wheel from
    // the list as well.
    scene().add<Layer>()->listen({.began = [](const Touch&) { return true; }});
    EXPECT_EQ(turnWheel(), once);
}

TEST_F(Widgets, PagesTurnOneAtATimeAndSnap) {
    const auto pages = load(R"({"children": [{"type": "PageView", "name": "pages", "size": [400, 300], "children": [
        {"size": ["100%", "100%"]}, {"size": ["100%", "100%"]}, {"size": ["100%", "100%"]}]}]})")
                           ->require<PageView>("pages");
    // Each drag starts at x 200. A pull of 15 is too short to turn, one of 1100 still turns a
    // single page, the next finds no page after the third, and 190 the other way goes back one.
    for (const auto& [toX, page] : {std::pair{185, 1}, {0, 2}, {-900, 3}, {0, 3}, {390, 2}}) {
        drag({200, 100}, {float(toX), 100});
        wait(1s);
        EXPECT_EQ(pages->page(), page);
        // Pages count from 1, and each is as wide as the view, so page 3 rests at 800.
        EXPECT_EQ(pages->offset(), 400 * (page - 1));
    }
}

TEST_F(Widgets, CheckBoxesAndSlidersTellOnlyOfThePlayersChanges) {
    const auto layout = load(R"({"children": [
        {"type": "CheckBox", "name": "box", "box": "t/square.png", "mark": "t/square.png", "pos": [50, 50]},
        {"type": "Slider", "name": "slider", "track": "t/square.png", "size": [400, 20], "thumb": "t/square.png", "pos": [400, 300]}]})");
    layout->require<CheckBox>("box")->onChange([&](bool selected) { clicked.push_back(selected); });
    layout->require<Slider>("slider")->onChange([&](float percent) { clicked.push_back(int(percent)); });
    // Set from code, neither change is noted. The first entry is therefore the 0 of the tap, which
    // clears the box selected here.
    layout->require<CheckBox>("box")->setSelected(true);
    layout->require<Slider>("slider")->setPercent(50);
    tap({50, 50});
    // The slider spans x from 200 to 600, so 300 gives 25 percent and 900 is held at 100. At y 340
    // the finger is above the track, which is 20 high, but within the height of the thumb.
    drag({300, 340}, {900, 0}, 1);
    EXPECT_THAT(clicked, ElementsAre(0, 25, 100));
}

TEST_F(Widgets, ACheckBoxWithADisabledPictureShowsOnlyThatWhileItIsNotBright) {
    writePicture("t/lock.png", {60, 60}, kWhite);
    const auto box = load(R"({"children": [{"type": "CheckBox", "name": "box", "box": "t/square.png",
        "mark": "t/square.png", "disabled": "t/lock.png", "pos": [50, 50]}]})")
                         ->require<CheckBox>("box");
    box->setSelected(true);
    // The mark is hidden through its opacity and stays a child, so the same handle serves before
    // and after.
    const auto mark = box->children().front();
    box->setBright(false);
    EXPECT_EQ(box->picture()->name, "t/lock.png");
    EXPECT_EQ(mark->opacity(), 0);
    EXPECT_TRUE(box->isSelected());
    box->setBright(true);
    EXPECT_EQ(box->picture()->name, "t/square.png");
    EXPECT_EQ(mark->opacity(), 255);
}

TEST_F(Widgets, ATextFieldTakesComposedChineseUpToItsLengthAndAnyCharacterWithoutHarm) {
    const auto field =
        load(R"({"children": [{"type": "TextField", "name": "name", "size": [200, 60], "maxLength": 4}]})")
            ->require<TextField>("name");
    tap({10, 10});
    const auto keyboard = Input::current().focus();
    ASSERT_TRUE(keyboard);
    keyboard->insertText("赵");
    // A composition is not yet part of the text, so the Backspace that follows belongs to it and
    // leaves 赵 alone.
    keyboard->setComposition("zi long");
    keyboard->pressKey(EditKey::Backspace);
    EXPECT_EQ(field->text(), "赵");
    // The newline is dropped, and with 赵 already there only three more characters fit, so 也 is cut
    // off.
    keyboard->insertText("子\n龙\U0010FFFD也");
    EXPECT_EQ(field->text(), "赵子龙\U0010FFFD");
    // One press removes a whole character, though this one takes four bytes in UTF-8.
    keyboard->pressKey(EditKey::Backspace);
    EXPECT_EQ(field->text(), "赵子龙");
    tap({500, 500});
    EXPECT_FALSE(Input::current().focus());
}

TEST_F(Widgets, ALayoutNamesThePictureFilesThatBuildingItReadsEachOnce) {
    // The index leads from a frame to its sheet, and the sheet's picture has the same name ending
    // in .png. ok.png and no.png share a sheet, so t/ui.png is named once.
    writeResource(
        "frames.index",
        R"({"ok.png": "t/ui.plist", "no.png": "t/ui.plist", "gem.png": "t/gems.plist", "spark.png": "t/fx.plist"})");
    writeResource("t/sparks.plist", R"({"emitters": [{"picture": "spark.png"}, {"picture": ["gem.png"]}]})");
    // A picture that is not in the index stands for itself, and the effect file is followed to the
    // frames of its emitters. The label's text looks like a file name but is not taken for one.
    writeResource("t/menu.csb", R"({"children": [
        {"type": "Button", "normal": "ok.png", "pressed": "no.png"},
        {"type": "Sprite", "picture": "t/square.png", "children": [{"type": "ImageView", "picture": "gem.png"}]},
        {"type": "Label", "text": "unknown.png"},
        {"type": "Skeleton", "file": "t/figure"},
        {"type": "Particles", "file": "t/sparks.plist"}]})");
    EXPECT_THAT(Layout::picturesOf("t/menu.csb"),
                ElementsAre("t/figure.png", "t/fx.png", "t/gems.png", "t/square.png", "t/ui.png"));
    EXPECT_THROW(Layout::picturesOf("t/none.csb"), Error);
}

TEST_F(Widgets, LayoutsAnchorToTheirParentsAndTimelinesPlayFromThere) {
    const auto layout = load(R"({
        "children": [{"name": "bar", "size": ["50%", 100], "pos": ["100%-34", "50%+25"], "anchor": [1, 0], "children": [
            {"type": "Sprite", "name": "icon", "picture": "t/square.png", "pos": ["100%", "50%"]}]}],
        "timeline": {"bar/icon": {"move": [[0, [0, 0]], [60, [-120, 0]]], "visible": [[0, true], [45, false]]}}})");
    const auto icon = layout->require<Sprite>("icon");
    // The stage is 1334 by 750. The bar's right edge is at 1334 - 34 = 1300 and its bottom at 375
    // + 25 = 400, and the icon sits halfway up its height of 100.
    EXPECT_EQ(icon->screenPosition(), (Vec2{1300, 450}));

    layout->play(0, 60, Layout::Repeat::Loop);
    // At 60 frames a second this is frame 90, or 30 after the loop. The icon has moved half of
    // -120 from where the layout put it, and it is hidden only from frame 45.
    wait(1.5s);
    EXPECT_NEAR(icon->screenPosition().x, 1240, 0.01);
    EXPECT_TRUE(icon->isVisible());
    // Without a loop the play stops at frame 50 and stays there: -120 × 50 / 60 = -100, past the
    // frame that hides the icon.
    layout->play(30, 50);
    wait(2s);
    EXPECT_NEAR(icon->screenPosition().x, 1200, 0.01);
    EXPECT_FALSE(icon->isVisible());

    // The path leads to a node, but that node is a Sprite. The error must name both the path and
    // the layout it was looked for in.
    EXPECT_THAT(test::thrownError([&] { layout->require<Button>("bar/icon"); }),
                AllOf(HasSubstr("bar/icon"), HasSubstr("layout1")));
}

TEST_F(Widgets, ADamagedLayoutIsRefusedByName) {
    // The cases are a text cut short, a list in place of an object, an unknown type, a position
    // that is no expression, a size that is no pair, and a timeline for a node that does not
    // exist.
    for (const char* json : {"{\"children\": [", "[]", R"({"type": "Gizmo"})", R"({"pos": ["half", 0]})",
                             R"({"children": [{"size": 3}]})", R"({"timeline": {"ghost": {"move": []}}})"})
        EXPECT_THAT(test::thrownError([&] { load(json); }), HasSubstr(".csb")) << json;
}

} // namespace
} // namespace engine
