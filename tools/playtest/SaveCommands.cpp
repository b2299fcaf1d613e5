/*
 * Lets a script read, change and check the save of the running game. A key takes one of three
 * ways: after "gem." it names a gem's record, after "pref." an entry of the preference store, and
 * otherwise one of a fixed table of player figures. `set` and `check` share that lookup, so a
 * figure added to the table serves both. The commands go through `onTheSave`, which refuses to run
 * them while the save is not open.
 */
#include "app/common/AppState.h"
#include "app/common/Screens.h"
#include "playtest/Commands.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <ostream>

namespace playtest {
namespace {

using namespace tarnvale;
using engine::Error;

constexpr std::string_view kGemPrefix = "gem.";
constexpr std::string_view kPrefPrefix = "pref.";

/// A number in the save that scripts read and write.
struct Figure {
    // Both calls are bound to the game's live records, so a `Figure` is meant to be used at once
    // and not kept across a restart.
    std::function<Amount()> get;
    std::function<void(Amount)> set;
};

// Looks for the record before asking for the player, so that a script run too early gets a message
// that tells it what to do.
PlayerData& existingPlayer() {
    if (!db().getPlayerData())
        throw Error("there is no player yet; `player NAME` makes one");
    return db().player();
}

// Reads `true` as 1, `false` as 0, and otherwise needs the whole word to be a number: `-5` gives
// -5, while `12x`, `+5`, an empty word and a number too large for `Amount` give nothing.
std::optional<Amount> asAmount(std::string_view word) {
    if (word == "true" || word == "false")
        return word == "true";
    Amount value = 0;
    const auto [end, failure] = std::from_chars(word.data(), word.data() + word.size(), value);
    return failure == std::errc() && end == word.data() + word.size() ? std::optional(value) : std::nullopt;
}

// The word is taken with its quotes, so `"5"` in quotes is refused here although 5 is accepted.
Amount takeAmount(Words& words) {
    const std::string word = words.raw();
    if (const auto amount = asAmount(word))
        return *amount;
    throw Error("{} is not a whole number", word);
}

// Both ends are allowed. The comparison is made on the full `Amount`, before the cast, since a
// large value cut down to an int could land inside the range.
int within(Amount value, int lowest, int highest) {
    if (value < lowest || value > highest)
        throw Error("{} is not from {} to {}", value, lowest, highest);
    return int(value);
}

// Counts the unbroken run from level 1 at difficulty 1: with levels 1, 2 and 4 complete the result
// is 2. The bound is tested first, so no level past `kLevelCount` is asked for.
int levelsCleared() {
    int count = 0;
    while (count < kLevelCount && db().level(count + 1).isComplete(1))
        ++count;
    return count;
}

// Goes forwards only: a count below the present one is refused, because nothing here takes stars
// away. With 3 cleared, a count of 5 gives full stars at difficulty 1 to levels 4 and 5, and a
// count of 3 changes nothing.
void clearLevels(Amount count) {
    const int already = levelsCleared();
    const int last = within(count, already, kLevelCount);
    for (int number = already + 1; number <= last; ++number)
        db().level(number).setStar(1, kMaxStars);
}

// The upgrade has to follow the new total, since it is the step that lets the level catch up with
// the experience.
void setExp(Amount total) {
    existingPlayer().setExp(total);
    existingPlayer().upgrade();
}

// A level is reached through its experience, so that the two figures agree. The range is checked
// before the table is read, which keeps the row number from 1 to `kMaxHeroLevel`.
void setLevel(Amount level) {
    setExp(Tables::current().hero.levels.row(within(level, 1, kMaxHeroLevel)).exp);
}

// Gems are dealt with first and need no player. For any other key the table below is built anew,
// and building it asks for the player, so without one even `cleared` or an unknown key fails with
// the message of `existingPlayer`.
Figure figureNamed(const std::string& key) {
    if (key.starts_with(kGemPrefix)) {
        GemData* gem = db().getGemData(key.substr(kGemPrefix.size()));
        if (!gem)
            throw Error("there is no such gem");
        return {std::bind_front(&GemData::getNum, gem), std::bind_front(&GemData::setNum, gem)};
    }

    // Binds a getter or setter to the player's record as it is now, which is why the table is not
    // kept between calls.
    const auto ofPlayer = [](auto member) { return std::bind_front(member, &existingPlayer()); };
    const std::map<std::string, Figure> figures = {
        {"level", {ofPlayer(&PlayerData::getLevel), setLevel}},
        {"exp", {ofPlayer(&PlayerData::getExp), setExp}},
        {"coins", {ofPlayer(&PlayerData::getCoins), ofPlayer(&PlayerData::setCoins)}},
        {"silver", {ofPlayer(&PlayerData::getSilver), ofPlayer(&PlayerData::setSilver)}},
        {"vitality", {ofPlayer(&PlayerData::getVitality), ofPlayer(&PlayerData::setVitality)}},
        {"provender", {ofPlayer(&PlayerData::getProvender), ofPlayer(&PlayerData::setProvender)}},
        {"vip", {ofPlayer(&PlayerData::getVip), [](Amount vip) { existingPlayer().setVip(within(vip, 0, kMaxVip)); }}},
        {"cleared", {levelsCleared, clearLevels}},
    };
    // The figure is returned as a copy, because the table ends with this call.
    const auto found = figures.find(key);
    if (found == figures.end())
        throw Error("there is no key {}", key);
    return found->second;
}

/// The name after "pref.", for a key that has one.
std::optional<std::string> prefNamed(const std::string& key) {
    return key.starts_with(kPrefPrefix) ? std::optional(key.substr(kPrefPrefix.size())) : std::nullopt;
}

// For a preference, a word that reads as an amount is stored as an integer, so `true` becomes 1,
// and anything else as text without its quotes. A quoted "12" is therefore stored as text. Other
// keys take amounts only.
void set(Session& session, Words& words) {
    const std::string key = words.raw();
    if (const auto pref = prefNamed(key)) {
        const std::string word = words.raw();
        if (const auto amount = asAmount(word))
            PrefStore::getInstance().setInteger(*pref, *amount);
        else
            PrefStore::getInstance().setString(*pref, Words({word}).text());
    } else {
        figureNamed(key).set(takeAmount(words));
    }
    // One frame lets the game act on the new value, and brings out any error it logs because of
    // it, before the next command.
    session.frame();
}

// Preferences are compared as text, after an amount has been put into its plain form: `false` is
// looked for as "0", and `007` as "7". The other figures are compared as amounts.
void check(Session&, Words& words) {
    const std::string key = words.raw();
    if (const auto pref = prefNamed(key)) {
        const std::string word = words.raw();
        const auto amount = asAmount(word);
        // A value that was never written reads as the game reads it: 0, false or "".
        const std::string actual = PrefStore::getInstance().getString(*pref, amount ? "0" : "");
        if (actual != (amount ? std::to_string(*amount) : Words({word}).text()))
            throw Error("it is \"{}\"", actual);
    } else if (const Amount actual = figureNamed(key).get(); actual != takeAmount(words)) {
        throw Error("it is {}", actual);
    }
}

/// A player who has finished the guide, on the hub; a veteran has also won the story and raised everything.
void makePlayer(Session& session, Words& words, bool veteran) {
    // An existing player is never overwritten; a script that wants another needs another save.
    if (db().getPlayerData())
        throw Error("the save has a player already");
    createGuidedPlayer(words.text());
    // The raising needs the player made above, and comes before the hub is opened so that the hub
    // is built from the finished save.
    if (veteran)
        raiseToVeteran();
    goToHub();
    // The hub may not exist for some time, so that is tested before its node is used. The limit is
    // game time: 30 s are 1800 frames.
    if (!session.runUntil([] { return app().hub && app().hub.as<Node>()->isOnStage(); }, 30s))
        throw Error("the loading screen does not end");
}

// Starts from an object, so that an empty save prints as {} and not as null.
void printState(Session& session, Words&) {
    auto state = nlohmann::json::object();
    for (const auto& [key, value] : Native::current().entries())
        std::visit([&state, &key = key](const auto& held) { state[key] = held; }, value);
    // The dump stays on one line. Bytes that are not valid UTF-8 are replaced, where the default
    // handler would throw and lose the whole output.
    session.output() << state.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

/// No count or balance in the save has gone below zero.
void expectNoDebt(Session&, Words&) {
    // All debts are gathered before the throw, so that one run names every one of them. Entries
    // that do not hold a 64-bit integer are passed over.
    std::vector<std::string> debts;
    for (const auto& [key, value] : Native::current().entries())
        if (const auto* number = std::get_if<std::int64_t>(&value); number && *number < 0)
            debts.push_back(fmt::format("{} {}", key, *number));
    if (!debts.empty())
        throw Error("below zero: {}", fmt::join(debts, ", "));
}

// The test is made each time the command runs, not when the table of commands is built, since the
// game can be restarted in between.
Command onTheSave(Command command) {
    return [command = std::move(command)](Session& session, Words& words) {
        if (!Native::running())
            throw Error("the game could not open its save");
        command(session, words);
    };
}

} // namespace

// The guide is not played through: its count is set to one past `kMainChains` and the four lesson
// keys are set to true, directly in the preferences.
void createGuidedPlayer(const std::string& name) {
    db().updateDB();
    db().createPlayerData(name);
    Font::current().excuse(name);
    prefs().setInteger(kGuideCountKey, Guide::kMainChains + 1);
    for (const std::string_view lesson : {kTrialsLessonKey, kGemLessonKey, kZB004LessonKey, kZB005LessonKey})
        prefs().setBool(lesson, true);
}

// A command added here needs the wrapper too, or it would reach for a save that may not be open.
Commands saveCommands() {
    return {
        {"player", onTheSave([](Session& session, Words& words) { makePlayer(session, words, false); })},
        {"veteran", onTheSave([](Session& session, Words& words) { makePlayer(session, words, true); })},
        {"set", onTheSave(set)},
        {"check", onTheSave(check)},
        {"state", onTheSave(printState)},
        {"expect-no-debt", onTheSave(expectNoDebt)},
    };
}

} // namespace playtest
