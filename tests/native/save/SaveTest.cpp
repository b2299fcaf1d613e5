/*
 * Runs a save against real files in a temporary folder and checks what survives a commit, a
 * damaged, missing or newer file, a second opener and a disk that takes no writes. The fixture
 * holds one open save, which reopen() replaces. Tests that tamper with the files close it first,
 * then reopen it and ask takeTrouble() what happened. Since playTwice() leaves 200 coins in the
 * save and 100 in the copy, the coins tell which of the two was loaded.
 */
#include "engine/system/Clock.h"
#include "engine/system/Files.h"
#include "engine/system/Log.h"
#include "engine/system/Random.h"
#include "engine/system/TemporaryFolder.h"
#include "native/save/PrefStore.h"
#include "native/save/Stored.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>

namespace tarnvale {
namespace {

namespace fs = std::filesystem;
using engine::readFile;
using engine::writeFile;
using namespace std::chrono_literals;

/// While it lives, every write to a file fails, as on a full disk.
class FullDisk {
public:
    // A write past the file size limit raises SIGXFSZ, which by default ends the process. Ignored,
    // it lets the write fail with an error that the save can report.
    FullDisk() : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &before_);
        // Only the soft limit drops to zero. The hard limit stays, since an ordinary process could
        // not raise it again in the destructor.
        const rlimit nothing{0, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nothing);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    void (*handler_)(int);
    rlimit before_{};
};

class SaveTest : public testing::Test {
protected:
    // emplace destroys the old save before it opens the new one, so the two never hold the folder
    // at once.
    void reopen(Schema schema = {}) { save.emplace(folder.path(), std::move(schema)); }
    Stored<std::int64_t> number(const char* key) { return {*save, key, -1}; }

    std::optional<SaveTrouble> refusal(const fs::path& place) {
        try {
            Save other(place, {});
        } catch (const SaveError& error) {
            return error.trouble();
        }
        return std::nullopt;
    }

    /// Leaves a closed save of several pages with 200 coins, and a last good copy with 100.
    void playTwice() {
        for (const int coins : {100, 200}) {
            reopen();
            number("coins").set(coins);
            for (int each = 0; each < 60; ++each)
                save->set(fmt::format("filler.{}", each), std::string(80, 'x'));
            ASSERT_TRUE(save->commit());
        }
        save.reset();
    }

    // Declared before the save, so it also hears what opening and closing log. Recovery may log at
    // other levels, but an Error fails the test.
    engine::log::Sink errorsOnly{[](engine::log::Level level, const std::string& message) {
        EXPECT_NE(level, engine::log::Level::Error) << message;
    }};
    engine::TemporaryFolder folder;
    const fs::path file = folder / "save.db";
    const fs::path copy = folder / "last-good.db";
    engine::Clock clock{engine::LocalTime{}};
    std::optional<Save> save{std::in_place, folder.path(), Schema{}};
};

TEST_F(SaveTest, KeepsWhatWasCommittedAndNothingElse) {
    // Each entry is one that careless storage would change: a number beyond 32 bits, digits that
    // must stay text, an empty string, and quotes and a zero byte. The length 13 counts 3 + 1 + 3
    // + 6 bytes in UTF-8; without it the string would end at the zero byte.
    const Entries kept = {{"big", std::int64_t(1) << 60},
                          {"digits", "007"},
                          {"empty", ""},
                          {"it's\"; DROP TABLE entries; --", std::string("刘\0备'); --", 13)}};
    for (const auto& [key, value] : kept)
        save->set(key, value);
    number("gone.soon").set(1);
    ASSERT_TRUE(save->commit());
    save->eraseUnder("gone.");
    ASSERT_TRUE(save->commit());
    // Never committed, so reopening must bring back the old value.
    number("big").set(0);

    reopen();
    EXPECT_EQ(save->entries(), kept);
    EXPECT_EQ(save->takeTrouble(), std::nullopt);
}

TEST_F(SaveTest, PrefsHaveDefaultsAndConvertBetweenTypes) {
    PrefStore prefs(*save);
    EXPECT_TRUE(prefs.getBool("flag", true));
    prefs.setBool("flag", false);
    EXPECT_FALSE(prefs.getBool("flag", true));

    prefs.setString("day", "31");
    prefs.setString("word", "");
    prefs.addInteger("tickets", 2);
    EXPECT_EQ(prefs.getInteger("day"), 31);
    EXPECT_EQ(prefs.getInteger("word", 7), 7);
    EXPECT_EQ(prefs.getString("tickets"), "2");
}

TEST_F(SaveTest, ATruncatedSaveIsSetAsideAndTheCopyRestored) {
    playTwice();
    const std::string whole = readFile(file);
    const std::size_t lengths[] = {0, 1, 50, 100, 4096, 6000, whole.size() - 4096, whole.size() - 10};
    for (const std::size_t length : lengths) {
        SCOPED_TRACE(length);
        // Only the save is cut anew. The copy serves all rounds, so restoring from it must leave
        // it good.
        writeFile(file, whole.substr(0, length));
        reopen();
        EXPECT_EQ(save->takeTrouble(), SaveTrouble::Restored);
        EXPECT_EQ(number("coins").get(), 100);
        save.reset();
    }

    // Every damaged file keeps its own number in the order of the cuts: length 0 is in damaged-1,
    // 6000 in damaged-6.
    int count = 0;
    for (const std::size_t length : lengths)
        EXPECT_EQ(readFile(folder / fmt::format("damaged-{}-save.db", ++count)), whole.substr(0, length));
}

TEST_F(SaveTest, AScrambledSaveIsNeverTakenForSound) {
    playTwice();
    const std::string whole = readFile(file);
    const std::string goodCopy = readFile(copy);
    reopen();
    const Entries sound = save->entries();

    engine::RandomStream random(5);
    constexpr int kHeaderSize = 100;
    constexpr int kBodyScrambles = 50;
    // The first 100 rounds go through the header byte by byte, the other 50 hit random bytes of
    // the body.
    for (int round = 0; round < kHeaderSize + kBodyScrambles; ++round) {
        // These bytes hold the schema's number, and a higher one marks a later game however it came there.
        if (round == 62 || round == 63)
            continue;
        const int offset = round < kHeaderSize ? round : random.between(kHeaderSize, int(whole.size()) - 1);
        SCOPED_TRACE(offset);
        std::string scrambled = whole;
        // The mask is never zero, so the byte does change.
        scrambled[offset] ^= char(random.between(1, 255));
        save.reset();
        writeFile(file, scrambled);
        writeFile(copy, goodCopy);

        reopen();
        // Damage may go unreported only where it does no harm: then every entry must be as before.
        if (save->takeTrouble() == SaveTrouble::Restored)
            EXPECT_EQ(number("coins").get(), 100);
        else
            EXPECT_EQ(save->entries(), sound);
        number("coins").set(300);
        EXPECT_TRUE(save->commit());
    }
}

TEST_F(SaveTest, AMissingSaveComesBackFromTheCopy) {
    playTwice();
    fs::remove(file);
    reopen();
    EXPECT_EQ(save->takeTrouble(), SaveTrouble::Restored);
    EXPECT_EQ(number("coins").get(), 100);
}

TEST_F(SaveTest, WithBothDamagedTheGameStartsOverAndKeepsEveryFile) {
    playTwice();
    writeFile(file, "not a save");
    writeFile(SaveFile::logOf(file), "nor a log");
    writeFile(copy, "nor a copy");
    reopen();

    EXPECT_EQ(save->takeTrouble(), SaveTrouble::StartedAnew);
    EXPECT_TRUE(save->entries().empty());
    // The three files set aside share one number, which shows that they belong together.
    EXPECT_EQ(readFile(folder / "damaged-1-save.db"), "not a save");
    EXPECT_EQ(readFile(folder / "damaged-1-save.db-wal"), "nor a log");
    EXPECT_EQ(readFile(folder / "damaged-1-last-good.db"), "nor a copy");
}

TEST_F(SaveTest, MigratesOnceWhenAskedAndAnOlderGameThenKeepsOut) {
    playTwice();
    // Neither step can run twice unseen: the first would find no coins, and the second would turn
    // 2000 into 20000.
    const Schema later{{[](Entries& entries) {
                            entries["purse"] = entries.at("coins");
                            entries.erase("coins");
                        },
                        [](Entries& entries) { std::get<std::int64_t>(entries.at("purse")) *= 10; }}};
    reopen(later);
    // Opening with a later schema changes nothing until migrate() is called.
    EXPECT_EQ(number("coins").get(), 200);
    for (int start = 0; start < 2; ++start) {
        reopen(later);
        save->migrate();
        ASSERT_TRUE(save->commit());
        EXPECT_EQ(number("purse").get(), 2000);
        EXPECT_EQ(save->find("coins"), nullptr);
    }

    // Closed first, or the refusal would be InUse and not TooNew.
    save.reset();
    const std::string before = readFile(file) + readFile(copy);
    EXPECT_EQ(refusal(folder.path()), SaveTrouble::TooNew);
    EXPECT_EQ(readFile(file) + readFile(copy), before);
}

TEST_F(SaveTest, ASecondGameIsRefusedAndTheFirstPlaysOn) {
    EXPECT_EQ(refusal(folder.path()), SaveTrouble::InUse);
    number("coins").set(5);
    ASSERT_TRUE(save->commit());
    reopen();
    EXPECT_EQ(number("coins").get(), 5);
}

TEST_F(SaveTest, AnUnwritablePlaceIsRefusedAndHarmsNothing) {
    playTwice();
    EXPECT_EQ(refusal(file / "under a file"), SaveTrouble::CannotOpen);
    const std::string before = readFile(file) + readFile(copy);
    std::optional<FullDisk> full(std::in_place);
    // The limit holds for the whole process, so the result is kept and checked only once writing
    // works again.
    const auto trouble = refusal(folder.path());
    full.reset();

    EXPECT_EQ(trouble, SaveTrouble::CannotOpen);
    EXPECT_EQ(readFile(file) + readFile(copy), before);
    reopen();
    EXPECT_EQ(save->takeTrouble(), std::nullopt);
}

TEST_F(SaveTest, AFailedWriteIsToldOnceAndMadeGoodLater) {
    std::optional<FullDisk> full(std::in_place);
    number("paid").set(1);
    const bool first = save->commit();
    clock.advance(5s);
    number("granted").set(1);
    const bool second = save->commit();
    full.reset();

    EXPECT_FALSE(first || second);
    EXPECT_EQ(save->takeTrouble(), SaveTrouble::CannotWrite);
    EXPECT_EQ(save->takeTrouble(), std::nullopt);
    // The clock has not been advanced since the second failure, so commit() still holds back;
    // hurry() lets the next one try at once.
    EXPECT_FALSE(save->commit()) << "the disk is left alone for a while";
    save->hurry();
    EXPECT_TRUE(save->commit());
    reopen();
    EXPECT_EQ(number("paid").get() + number("granted").get(), 2);
    EXPECT_EQ(save->takeTrouble(), std::nullopt);
}

} // namespace
} // namespace tarnvale
