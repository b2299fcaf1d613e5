#include "playthrough/Player.h"

#include "app/common/Services.h"
#include "app/layers/guide/NewbieGuideLayer.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "engine/system/Clock.h"
#include "engine/ui/CheckBox.h"
#include "playtest/Target.h"

#include <fmt/core.h>

#include <chrono>

namespace playthrough {
namespace {

using engine::Vec2;

constexpr int kFinger = 0;
constexpr int kDragMoves = 20;
/// A battle that has not ended in this time has stuck.
constexpr int kLongestBattle = 900;
/// The hours at which he takes up the game: in the morning, and for the two meals that the mail brings.
constexpr int kMorning = 9;
constexpr int kNoon = 12;
constexpr int kEvening = 18;

/// Which cover of the diary and which kingdom hold a level.
struct Chapter {
    int last;
    std::string_view cover;
    std::string_view kingdom;
};
constexpr std::array kChapters{
    Chapter{12, "chuanyue", ""},  Chapter{30, "sanguo", "shu"}, Chapter{48, "sanguo", "wu"},
    Chapter{66, "sanguo", "wei"}, Chapter{81, "taguo", ""},
};

const Chapter& chapterOf(int level) {
    for (const Chapter& chapter : kChapters)
        if (level <= chapter.last)
            return chapter;
    return kChapters.back();
}

} // namespace

Player::Player(playtest::Session& session)
    : session_(session), startDayNumber_(engine::Clock::current().localTime().dayNumber()) {}

int Player::day() const {
    return engine::Clock::current().localTime().dayNumber() - startDayNumber_ + 1;
}

bool Player::shown(std::string_view target) {
    return playtest::findTarget(target) != nullptr;
}

std::string Player::textOf(std::string_view target) {
    engine::Node* node = playtest::findTarget(target);
    return node ? playtest::textOf(*node) : "";
}

void Player::tap(Vec2 point) {
    engine::Input::current().touch(engine::TouchPhase::Began, kFinger, point);
    session_.frame();
    engine::Input::current().touch(engine::TouchPhase::Ended, kFinger, point);
    session_.frame();
}

bool Player::tap(std::string_view target) {
    engine::Node* node = playtest::findTarget(target);
    const auto point = node ? playtest::touchPoint(*node) : std::nullopt;
    if (verbose)
        fmt::print(stderr, "day {}, level {}: {} {}\n", day(), won_ + 1, target, point ? "" : "(not there)");
    if (point)
        tap(*point);
    return point.has_value();
}

void Player::drag(Vec2 from, Vec2 to) {
    engine::Input::current().touch(engine::TouchPhase::Began, kFinger, from);
    session_.frame();
    for (int move = 1; move <= kDragMoves; ++move) {
        engine::Input::current().touch(engine::TouchPhase::Moved, kFinger, mix(from, to, float(move) / kDragMoves));
        session_.frame();
    }
    engine::Input::current().touch(engine::TouchPhase::Ended, kFinger, to);
    session_.frame();
}

void Player::wait(double seconds) {
    session_.wait(engine::Seconds(seconds));
}

bool Player::waitFor(std::string_view target, double seconds) {
    return session_.runUntil([target] { return shown(target); }, engine::Seconds(seconds));
}

bool Player::playThrough(int giveUpAfterDays, int goal) {
    while (!finished_ && won_ < goal && day() <= giveUpAfterDays && trouble_.empty()) {
        if (act()) {
            idleLooks_ = 0;
        } else if (++idleLooks_ > 120) {
            trouble_ = "stuck on a screen he does not know";
        } else {
            wait(0.5);
        }
    }
    finished_ = finished_ || won_ >= goal;
    if (!finished_ && trouble_.empty())
        trouble_ = fmt::format("the calendar ran out after {} levels", won_);
    return finished_;
}

bool Player::act() {
    // The last victory leads straight to the credits.
    if (shown("GameEndLayer")) {
        wonLevel();
        finished_ = true;
        return true;
    }
    // The victory screen counts the win, whoever taps it away.
    const bool victory = shown("WinLayer");
    if (victory && !onVictory_)
        wonLevel();
    onVictory_ = victory;
    if (followGuide())
        return true;
    if (shown("Dialog/okSprite")) {
        wait(0.5);
        // He pays coins for what he came to do, but buys nothing with money.
        const std::string question = textOf("Dialog");
        tap(question.find("铜钱") != std::string::npos && question.find("不足") == std::string::npos
                ? "Dialog/okSprite"
                : "Dialog/closeSprite");
        wait(0.5);
        return true;
    }
    // He leaves the trials for another day.
    if (shown("TrialsLayer") && tap("diagram_close_13")) {
        waitFor("GameMainScene", 10);
        return true;
    }
    if (shown("WelcomeScene")) {
        playOpening();
        return true;
    }
    if (shown("LoadingScene")) {
        wait(0.5);
        return true;
    }
    if (answerBattleScreens())
        return true;
    // The next level's story pages open over the battle just won.
    if (answerDiary())
        return true;
    if (shown("CombatScene")) {
        fight();
        return true;
    }
    secondsInBattle_ = 0;
    if (shown("GameMainScene") && shown("diarySprite") && !shown("TitleBgLayer")) {
        visitCamp();
        return true;
    }
    // A page of the camp that he has finished with.
    if (idleLooks_ > 4 && shown("TitleBgLayer") && !shown("NewbieGuideLayer"))
        return tap("gohomeButton");
    return false;
}

bool Player::followGuide() {
    engine::Node* circle = playtest::findTarget("NewbieGuideLayer/circle");
    const auto at = circle ? playtest::touchPoint(*circle) : std::nullopt;
    if (!at)
        return false;
    wait(0.5);
    if (verbose)
        fmt::print(stderr, "day {}, level {}: the guide's circle\n", day(), won_ + 1);
    // A step that moves something points at where it goes.
    auto* guide = dynamic_cast<tarnvale::NewbieGuideLayer*>(playtest::findTarget("NewbieGuideLayer"));
    engine::Node* destination =
        guide && !guide->step().name2.empty() ? playtest::findTarget(guide->step().name2) : nullptr;
    if (const auto to = destination ? playtest::touchPoint(*destination) : std::nullopt)
        drag(*at, *to);
    else
        tap(*at);
    wait(1);
    return true;
}

void Player::playOpening() {
    if (shown("editText") && tap("sure")) {
        waitFor("GameMainScene", 30);
        return;
    }
    tap(kMiddle);
    wait(0.5);
}

void Player::fight() {
    if (shown("StoryLayer")) {
        if (!tap("accelerate"))
            tap(kMiddle);
        wait(0.5);
        return;
    }
    if (auto* box = dynamic_cast<engine::CheckBox*>(playtest::findTarget("autoCombat"))) {
        if (!box->isSelected())
            tap("autoCombat");
    }
    wait(1);
    if (++secondsInBattle_ > kLongestBattle)
        trouble_ = fmt::format("the battle of level {} does not end", won_ + 1);
}

bool Player::tapLevelInList(int level) {
    const std::string prefix = fmt::format("{}.", level);
    for (engine::Node* node : playtest::shownNodes(engine::Director::current().scene())) {
        if (node->content().text.starts_with(prefix)) {
            const auto at = playtest::touchPoint(*node);
            if (!at)
                continue;
            if (verbose)
                fmt::print(stderr, "day {}, level {}: {}\n", day(), won_ + 1, node->content().text);
            tap(*at);
            wait(1);
            return true;
        }
    }
    return false;
}

bool Player::answerBattleScreens() {
    if (shown("LotteryLayer")) {
        wait(2);
        tap("box2");
        wait(2);
        tap(Vec2{100, 700});
        wait(1);
        return true;
    }
    if (shown("UpgradeLayer")) {
        wait(1);
        tap("back_button");
        wait(1);
        return true;
    }
    if (shown("WinLayer")) {
        wait(1);
        if (choresDue_)
            tap("win_home_button");
        else
            tap("win_next_button");
        wait(1);
        return true;
    }
    if (shown("ResurgenceLayer")) {
        wait(1);
        tap("button_1");
        wait(1);
        return true;
    }
    if (shown("LoseLayerA")) {
        wait(1);
        // Home, to grow stronger before the next try.
        choresDue_ = true;
        tap("LoseLayerA/home");
        wait(1);
        return true;
    }
    return false;
}

void Player::wonLevel() {
    ++won_;
    // What the victory screen has just paid is in the save: the run's record reads it there.
    milestones_.push_back({.level = won_,
                           .day = day(),
                           .hero = int(tarnvale::player().getLevel()),
                           .tries = std::max(tries_, 1),
                           .coins = tarnvale::player().getCoins()});
    tries_ = 0;
    choresDue_ = won_ % 3 == 0;
    if (verbose)
        fmt::print(stderr, "won level {} on day {}, hero {}, {} tries, {} coins\n", won_, milestones_.back().day,
                   milestones_.back().hero, milestones_.back().tries, milestones_.back().coins);
}

bool Player::answerDiary() {
    if (shown("Diary5Layer")) {
        // Until its page has turned, the button is not where it is drawn.
        wait(2.5);
        tap("Diary5Layer/yes");
        wait(0.5);
        if (shown("VitvlityKingLayer")) {
            tap("backButton");
            wait(1);
            comeBackLater();
            return true;
        }
        ++tries_;
        return true;
    }
    if (shown("Diary4Layer")) {
        wait(1);
        // The right leaf turns the page, at a spot where the level page that follows has no button.
        tap(Vec2{1130, 470});
        wait(1);
        return true;
    }
    if (shown("Diary2Layer")) {
        wait(2);
        if (!tapLevelInList(won_ + 1)) {
            // Turn towards it: the list opens on the newest page, so it lies behind.
            tap(++pageTurns_ % 4 == 0 ? Vec2{1000, 140} : Vec2{400, 375});
            wait(1.5);
        }
        return true;
    }
    const Chapter& chapter = chapterOf(won_ + 1);
    if (shown("Diary3Layer")) {
        wait(1);
        tap(chapter.kingdom);
        wait(1);
        return true;
    }
    if (shown("DiaryLayer")) {
        wait(1);
        tap(chapter.cover);
        wait(1);
        return true;
    }
    return false;
}

void Player::comeBackLater() {
    if (verbose)
        fmt::print(stderr, "day {}: out of vitality after {} levels ({} left)\n", day(), won_,
                   tarnvale::player().getVitality());
    // Back out of the diary to the camp.
    for (int pages = 0; pages < 6 && shown("TitleBgLayer"); ++pages) {
        if (!tap("backButton"))
            break;
        wait(1);
    }
    // He closes the game, and starts it again for the noon meal, for the evening meal and the next morning.
    engine::LocalTime now = engine::Clock::current().localTime();
    if (now.hour < kNoon) {
        now.hour = kNoon;
    } else if (now.hour < kEvening) {
        now.hour = kEvening;
    } else {
        const std::chrono::year_month_day tomorrow{std::chrono::sys_days(std::chrono::days(now.dayNumber() + 1))};
        now = {.year = int(tomorrow.year()),
               .month = int(unsigned(tomorrow.month())),
               .day = int(unsigned(tomorrow.day())),
               .hour = kMorning};
    }
    now.minute = 5;
    now.second = 0;
    engine::Clock::current().setLocalTime(now);
    session_.restart();
    waitFor("GameMainScene", 30);
    wait(2);
    rested_ = true;
}

} // namespace playthrough
