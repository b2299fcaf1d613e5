// `label-faults` names the labels that run past the screen or their panel and those drawn over another, and keeps
// quiet about what cannot be seen or was put there on purpose.
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "playtest/Commands.h"

#include <gmock/gmock.h>

#include <sstream>

namespace playtest {
namespace {

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class LabelFaults : public testing::Test {
protected:
    LabelFaults() : page_(Director::current().replaceSceneWith(create<Layer>())) {}

    /// A nine-slice panel of 200 × 100 whose bottom left corner is at (200, 250).
    Node& panel() {
        const auto panel = page_->add<Sprite>("UI_panel.png");
        panel->setContentSize({200, 100});
        panel->setPosition({300, 300});
        return *panel;
    }

    static Label& label(Node& parent, std::string_view text, Vec2 at) {
        const auto label = parent.add<Label>(text, TextStyle{.fontSize = 26});
        label->setPosition(at);
        return *label;
    }

    Node& page() { return *page_; }

    /// The command's lines.
    std::vector<std::string> faults() {
        session_.frame();
        output_.str("");
        std::istringstream script("label-faults");
        std::ostringstream errors;
        EXPECT_TRUE(runScript(session_, script, "script", errors)) << errors.str();
        std::vector<std::string> lines;
        std::istringstream printed(output_.str());
        for (std::string line; std::getline(printed, line);)
            lines.push_back(line);
        return lines;
    }

private:
    std::ostringstream output_;
    Session session_{{.simulation = Simulation{}}, output_};
    Handle<Layer> page_;
};

TEST_F(LabelFaults, NamesALabelPastItsPanelOnePastTheScreenAndOneOverAnother) {
    label(panel(), "一二三四五六七八九十", {100, 50});
    // A row laid behind its text, as layouts do, holds it as a parent would.
    const auto row = page().add<Sprite>("UI_listitembg.png");
    row->setContentSize({80, 60});
    row->setPosition({800, 200});
    label(page(), "五虎上将", {800, 200});
    label(page(), "天下无双", {visibleSize().width - 20, 400});
    label(page(), "关羽", {600, 600});
    label(page(), "张飞", {615, 605});

    EXPECT_THAT(faults(),
                ElementsAre(AllOf(HasSubstr("\"一二三四五六七八九十\" (300, 300)"),
                                  HasSubstr("past the left edge of its panel UI_panel.png by"),
                                  HasSubstr("past the right edge of its panel UI_panel.png by")),
                            HasSubstr("\"五虎上将\" (800, 200): past the left edge of its panel UI_listitembg.png"),
                            AllOf(HasSubstr("\"天下无双\""), HasSubstr("past the right edge of the screen by")),
                            AllOf(HasSubstr("\"张飞\""), HasSubstr("over \"关羽\""))));
}

TEST_F(LabelFaults, KeepsQuietAboutWhatFitsAndWhatCannotBeSeenOrIsMeantToBeThere) {
    Node& holder = panel();
    label(holder, "一二三", {100, 50});
    // A tab that hangs above its panel on purpose.
    label(holder, "一二三四五六七八九十", {100, 130});
    label(page(), "关羽", {600, 600});
    label(page(), "张飞", {600, 660});
    // A shadow under its text.
    label(page(), "张飞", {602, 658});

    label(page(), "看不见", {605, 600}).setVisible(false);
    label(page(), "透明", {605, 600}).setOpacity(0);
    label(page(), "被遮住", {visibleSize().width, 200});
    const auto cover = page().add<Sprite>("UI_panel.png");
    cover->setContentSize({200, 200});
    cover->setPosition({visibleSize().width, 200});
    label(page(), "飞过", {visibleSize().width, 500}).run(act::moveBy(10s, {-2000, 0}));
    const auto list = page().add<Node>();
    list->setContentSize({100, 100});
    list->setPosition({visibleSize().width - 100, 300});
    list->setClips(true);
    label(*list, "滚出去了", {150, 50});
    label(*list, "半截", {100, 20});

    EXPECT_THAT(faults(), IsEmpty());
}

} // namespace
} // namespace playtest
