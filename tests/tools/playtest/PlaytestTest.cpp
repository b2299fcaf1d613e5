// The driver must be able to fail, or no scenario proves anything.
#include "engine/ui/Button.h"
#include "playtest/Commands.h"

#include <gmock/gmock.h>

#include <sstream>

namespace playtest {
namespace {

using namespace engine;
using testing::AllOf;
using testing::HasSubstr;

/// Two rows, each with a button "buy" that writes on itself when it is clicked; a curtain hangs over the second.
class Playtest : public testing::Test {
protected:
    // The curtain spans y 200 to 400, so it covers the button at 300 and leaves the one at 100
    // free. It is added last and so lies in front.
    Playtest() {
        const auto page = Director::current().replaceSceneWith(create<Layer>());
        for (const float y : {100, 300}) {
            const auto row = page->add<Node>();
            row->setName("row");
            const auto button = row->add<Button>();
            button->setName("buy");
            button->setContentSize({100, 100});
            button->setPosition({100, y});
            button->title().setText("购买 a/b");
            button->onClick([button] { button->title().setText("已购买"); });
        }
        const auto curtain = page->add<Button>();
        curtain->setContentSize({200, 200});
        curtain->setPosition({100, 300});
        curtain->onClick([] { log::error("the curtain is torn"); });
        session_.frame();
    }

    /// What the script complains of; empty when it passes.
    std::string run(const std::string& text) {
        std::istringstream script(text);
        std::ostringstream errors;
        const bool passed = runScript(session_, script, "script", errors);
        // The return value and the error stream have to agree, so the tests can judge a run by its
        // text alone.
        EXPECT_EQ(passed, errors.str().empty());
        return errors.str();
    }

    std::ostringstream output_;
    Session session_{{.simulation = Simulation{}}, output_};
};

TEST_F(Playtest, FindsTargetsByClassNameTextAndOrdinal) {
    // Ordinals count from 1, and the quotes keep the slash in "a/b" from being read as a step of
    // the path. Only the first row is tapped, so the second still has its old text.
    EXPECT_EQ(
        run("# a comment\n\ntap Layer/row#1/\"购买 a/b\"\nexpect row#1/Button 已购买\nexpect-no row#2/\"已购\"\ntree"),
        "");
    EXPECT_THAT(output_.str(), HasSubstr("Label \"已购买\" (100, 100)"));
}

TEST_F(Playtest, EveryFalseExpectationFailsWithItsLine) {
    for (const char* line : {"expect sell", "expect buy 已购买", "expect row#3", "expect buy/row", "expect-no buy",
                             "until sell 1", "until-no buy 1", "tap sell", "type x", "expect-sound music/no.mp3",
                             "expect-music music/no.mp3", "open Nowhere", "dance", "wait", "wait soon", "wait 1 2"})
        EXPECT_THAT(run(std::string("wait 0.1\n") + line + "\ntree"), HasSubstr(std::string("script:2: ") + line));
    EXPECT_EQ(output_.str(), "");
}

TEST_F(Playtest, WhatCoversATargetGetsTheTapAndALoggedErrorFailsTheScript) {
    // The tap lands at (100, 300), where the curtain takes it; its click only logs an error, and
    // that alone must fail the line.
    EXPECT_THAT(run("tap buy"), AllOf(HasSubstr("script:1"), HasSubstr("the curtain is torn")));
}

} // namespace
} // namespace playtest
