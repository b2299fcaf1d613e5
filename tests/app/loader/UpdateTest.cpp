/*
 * Plays the whole update flow against a local server: the version request, the prompt, the
 * downloads, the installation and the entry into the game. A test serves a list of rows through
 * startWith, which restarts the session so that the list is asked for, and then accepts, declines
 * or waits. Rows made by row and release also put their package on the server. The checks look at
 * the screens, the server's visits, the installed version and the save folder, which carries over
 * from one restart to the next.
 */
#include "Publisher.h"
#include "app/common/Version.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/system/Document.h"
#include "loopback/LoopbackServer.h"
#include "support/game/GameTest.h"
#include "support/native/ScriptedPhone.h"

#include <nlohmann/json.hpp>
#include <utility>

namespace tarnvale {
namespace {

using test::filesIn;
using testing::ElementsAre;
using Ending = test::LoopbackServer::Ending;

constexpr const char* kService = "/server/appVersion/viewVersions.do";
// The quotation marks inside the raw string belong to the text, because the play commands take
// displayed text in quotes.
constexpr const char* kFailure = R"("游戏更新失败, 请重试")";

class Update : public test::GameTest {
protected:
    Update() {
        // The server's address and the publisher's key must be in the options before a restart
        // starts the update check.
        session.options().updates = {server.address(), publisher.publicKey()};
        playtest::createGuidedPlayer("阿斗");
        session.frame();
    }

    /// A required version, whose package is served as "/<version>".
    Json row(const std::string& version, test::LoopbackServer::Answer package) {
        // Calling this again for the same version changes what its address answers. The retry test
        // relies on that and ignores the returned row.
        return {{"version", version},
                {"isForceUpdate", 1},
                {"downloadUrl", server.serve("/" + version, std::move(package))}};
    }
    Json release(const std::string& version, std::vector<test::Publisher::File> files = {}) {
        files.push_back({"version.txt", version + "\n"});
        return row(version, {publisher.package(files)});
    }

    void startWith(std::vector<Json> rows) {
        server.serve(kService, {Json{{"versionVos", rows}}.dump()});
        session.restart();
    }
    void accept() { play("until \"立即更新\"\ntap \"立即更新\""); }
    void awaitFailure() { play(fmt::format("until {}", kFailure)); }
    /// Runs until the update screens have gone; false when the prompt comes up instead.
    bool entersUnasked() {
        // The wait ends in either of two ways: the update screen has gone, or the prompt has come
        // up over it. It fails only if neither happens within 30 seconds, and the return value
        // then tells the two apart.
        EXPECT_TRUE(session.runUntil([] { return !shown("DownLoadLayer") || shown("DownLoadNewVersion"); }, 30s));
        return !shown("DownLoadLayer");
    }
    void expectToEnter() {
        EXPECT_TRUE(session.runUntil([] { return !shown("DownLoadLayer"); }, 30s));
        EXPECT_TRUE(shown("LoadingScene"));
    }

    // The version request is not a GET, so the list holds just the package paths, in the order
    // they were asked for.
    std::vector<std::string> downloads() const {
        std::vector<std::string> paths;
        for (const auto& visit : server.visits())
            if (visit.method == "GET")
                paths.push_back(visit.path);
        return paths;
    }
    std::filesystem::path saveFolder() { return session.options().saveFolder; }

    test::LoopbackServer server;
    test::Publisher publisher;
    const Json optional{{"version", "1.1.9"}, {"isForceUpdate", 0}};
};

TEST_F(Update, AnOptionalUpdateWaitsForLevelTwelveAndAnEmptyListIsNeverShown) {
    // One level short of the limit: the same optional row that is passed over at 11 brings up the
    // prompt at 12.
    play("set cleared 11\nwait 0.1");
    startWith({optional});
    EXPECT_TRUE(entersUnasked());
    EXPECT_EQ(server.visits().at(0).body, "platform=default&game=tarnvale&version=" + std::string(config::kVersion));

    play("set cleared 12\nwait 0.1");
    startWith({optional});
    EXPECT_FALSE(entersUnasked());
    play("tap \"稍后更新\"");
    expectToEnter();

    startWith({});
    EXPECT_TRUE(entersUnasked());
}

TEST_F(Update, APromptThatWasAskedForComesOnce) {
    // The stored request makes the first run show the prompt. The second restart meets the same
    // list and goes straight in, so the request must have been used up.
    prefs().setBool(kForceUpdateKey, true);
    session.frame();
    startWith({optional});
    EXPECT_FALSE(entersUnasked());
    session.restart();
    EXPECT_TRUE(entersUnasked());
}

TEST_F(Update, ANewProgramOpensTheLastRowsPageIfThatIsAWebAddress) {
    const auto phone = std::make_shared<test::ScriptedPhone>(System::Ios);
    session.options().phone = phone;
    session.options().platform = "ios";
    // In the first round the last row holds a file address and nothing may open, even though the
    // first row has a usable page. The second round opens the last row's page, so the transcript
    // has one entry for both rounds together.
    for (const char* page : {"file:///etc/passwd", "https://example.org/last"}) {
        Json first = release("99.0.0");
        first["otherDownloadUrl"] = "https://example.org/first";
        startWith({first, {{"version", "1.1.9"}, {"otherDownloadUrl", page}}});
        accept();
        // Accepting a new program leaves the prompt on screen instead of starting a download.
        play("wait 0.2\nexpect \"立即更新\"");
    }
    EXPECT_THAT(phone->transcript(), ElementsAre(testing::HasSubstr("url=https://example.org/last")));
    EXPECT_THAT(downloads(), testing::IsEmpty());
}

TEST_F(Update, AUselessReplyLetsThePlayerIn) {
    // Taken at its word, this body would force an update. Entering unasked therefore shows that
    // the status 500 and the cut-off reply were not believed.
    const std::string required = R"({"versionVos": [{"isForceUpdate": 1}]})";
    for (const test::LoopbackServer::Answer& answer : {test::LoopbackServer::Answer{"<html>"},
                                                       {.body = required, .status = 500},
                                                       {.body = required, .ending = Ending::BreakOff},
                                                       {.body = std::string(1 << 16, ' '), .ending = Ending::Repeat},
                                                       {.status = 302, .location = "file:///etc/passwd"}}) {
        server.serve(kService, answer);
        session.restart();
        EXPECT_TRUE(entersUnasked());
    }
}

TEST_F(Update, TheDotsRunUntilASilentServerIsGivenUp) {
    server.serve(kService, {.body = "{", .ending = Ending::Stall});
    session.restart();
    // The text changes every 0.2 seconds. Starting 0.1 seconds in puts each reading in the middle
    // of a step, at 0.1, 0.3, 0.5, 0.7 and 0.9, and the fifth reading sees the dots start over.
    session.wait(0.1s);
    for (const char* text : {"检测更新中", "检测更新中.", "检测更新中..", "检测更新中...", "检测更新中"}) {
        EXPECT_EQ(runningScene().require("checkText")->content().text, text);
        session.wait(0.2s);
    }
    EXPECT_TRUE(entersUnasked());
}

TEST_F(Update, TwoPackagesAreInstalledInOrderAndInUseAtOnce) {
    // The prompt itself has the old picture and the old index in memory.
    const std::string picture = "resources/UI/diaryLevels/GKA066_ebg1.png";
    // The later release stores this picture's bytes under the first picture's name, so a matching
    // width shows that the second package won over the first. The two pictures need different
    // widths for that to mean anything.
    const std::string other = "resources/UI/diaryLevels/map_inl.png";
    const auto widthOf = [](std::string_view file) { return create<Sprite>(file)->contentSize().width; };
    const Files& files = Files::current();
    Json tips = parseDocument(files.read("tables/app/loading_tips.json"));
    // Every tip gets the same text, so it does not matter which one the loading screen picks.
    std::ranges::fill(tips, "新的提示");
    Json index = parseDocument(files.read("frames.index"));
    index["novelty.png"] = "resources/UI/UI_novelty.plist";

    startWith({release("1.98.0", {{picture, files.read(picture)},
                                  {"tables/app/loading_tips.json", tips.dump()},
                                  {"frames.index", index.dump()}}),
               release("1.99.0", {{picture, files.read(other)}})});
    accept();
    expectToEnter();
    EXPECT_THAT(downloads(), ElementsAre("/1.98.0", "/1.99.0"));

    // The first round looks at the run that did the installing. The restart at the end of the
    // body, with an empty list, makes the second round look at what was kept on disk.
    for (const char* when : {"in the same run", "in the next"}) {
        EXPECT_EQ(widthOf(picture), widthOf(other)) << when;
        EXPECT_TRUE(shown(R"("新的提示")")) << when;
        EXPECT_TRUE(SpriteFrameCache::current().exists("novelty.png")) << when;
        EXPECT_EQ(getVersion(2), "99") << when;
        EXPECT_FALSE(exists(saveFolder() / "staging")) << when;
        startWith({});
        expectToEnter();
    }
    EXPECT_THAT(server.visits().back().body, testing::EndsWith("version=1.99.0"));
}

TEST_F(Update, ABrokenConnectionIsRetriedFromThePackageThatFailed) {
    // The first package installs and the second breaks off, so 1.97.0 is already in place when the
    // failure screen appears.
    startWith({release("1.97.0"), row("1.98.0", {.body = "half", .ending = Ending::BreakOff}), release("1.99.0")});
    accept();
    awaitFailure();
    EXPECT_FALSE(shown("barNum"));

    // While the retry is under way, the hidden buttons must not let the player leave.
    const Vec2 later = playtest::findTarget("later")->screenPosition();
    // Called only to change the answer at that address: the retry now hangs partway, which leaves
    // time to tap where the hidden button was.
    row("1.98.0", {.body = "half", .ending = Ending::Stall});
    play(fmt::format("tap \"重试\"\nuntil \"游戏正在更新...(50%)\"\ntap {} {}\nwait 0.1\nexpect barNum", later.x,
                     later.y));

    // A new run offers only the two packages that are left, and the version it starts with is the
    // 97 installed before the failure.
    startWith({row("1.98.0", {.status = 404}), release("1.99.0")});
    EXPECT_EQ(getVersion(2), "97");
    accept();
    awaitFailure();
    // Puts a good package at the failing address, so the same retry button can now succeed.
    release("1.98.0");
    play("tap \"重试\"");
    expectToEnter();
    // The package 1.98.0 is asked for four times: broken off, stalled, answered with 404 and
    // finally delivered. 1.97.0 appears once, so no retry went back to the start of the list.
    EXPECT_THAT(downloads(), ElementsAre("/1.97.0", "/1.98.0", "/1.98.0", "/1.98.0", "/1.98.0", "/1.99.0"));
}

TEST_F(Update, EveryKindOfBadPackageShowsTheFailureScreenAndKeepsWhatCameBefore) {
    const std::string local = saveFolder() / "local.zip";
    // This package is correctly signed, so when its row fails, the reason is the file address and
    // not the content.
    writeFile(local, publisher.package({{"a.txt", "x"}}));
    // The four rows are one without a download address, one with a local file, one signed by
    // another publisher and one whose second entry climbs out of its folder.
    for (const Json& bad : {optional, Json{{"downloadUrl", "file://" + local}},
                            row("forged", {test::Publisher().package({{"a.txt", "x"}})}),
                            row("escaping", {publisher.package({{"a.txt", "x"}, {"../../../a.txt", "x"}})})}) {
        SCOPED_TRACE(bad.dump());
        startWith({release("1.99.0"), bad});
        accept();
        awaitFailure();
        play("tap \"稍后更新\"");
        expectToEnter();
        EXPECT_EQ(getVersion(2), "99");
        // The harmless a.txt must be absent as well, since a package is refused as a whole and not
        // entry by entry.
        EXPECT_THAT(filesIn(saveFolder()), testing::Each(testing::Key(testing::Not(testing::EndsWith("a.txt")))));
    }
}

TEST_F(Update, AFolderThatCannotBeWrittenShowsTheFailureScreen) {
    startWith({release("1.99.0")});
    // Written after the restart and before accepting, so the obstacle is in place when the
    // download wants the folder.
    writeFile(saveFolder() / "staging", "a file in the folder's place");
    accept();
    awaitFailure();
}

TEST_F(Update, TablesThatDoNotFitAreDiscardedAndTheGameGoesOn) {
    startWith({release("1.99.0", {{"tables/troops.json", R"({"nonsense": 1})"}})});
    accept();
    expectToEnter();
    // The version is back to the program's own, so the release was dropped together with its
    // table, while the player's data stayed.
    EXPECT_EQ(DCommon::getVersion(), config::kVersion);
    EXPECT_EQ(player().getPlayerName(), "阿斗");
}

TEST_F(Update, ALayoutThatDoesNotFitEndsOnlyOneRun) {
    // The broken layout belongs to the update screen itself. The run that installs it still enters
    // the game; the next start fails on it, and the start after that works again.
    startWith({release("1.99.0", {{"resources/csb/DownLoadLayer.csb", "{}"}})});
    accept();
    expectToEnter();
    EXPECT_THROW(session.restart(), Error);
    startWith({});
    expectToEnter();
}

} // namespace
} // namespace tarnvale
