/*
 * Checks how signed content packages are staged, committed and dropped, working on real files in a
 * temporary folder. Publisher makes and signs each package, Package checks it against the public
 * key, and InstalledContent unpacks it to staging and puts it in use on commit. Every test starts
 * with one package already committed. A restart builds a new InstalledContent over the same save
 * folder, so whatever it shows must have come from disk.
 */
#include "Publisher.h"
#include "app/loader/InstalledContent.h"
#include "app/loader/Package.h"
#include "engine/system/Files.h"
#include "engine/system/TemporaryFolder.h"
#include "support/Errors.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace tarnvale {
namespace {

namespace fs = std::filesystem;
using test::filesIn;
using test::Publisher;
using testing::HasSubstr;
using Listing = std::map<std::string, std::string>;

class Install : public testing::Test {
protected:
    // The restart has to come first, since it fills the optional that stage and commit then use.
    Install() {
        restart();
        stage(publisher.package({{"a.txt", "old"}, {"deep/b.txt", "kept"}}));
        content->commit();
    }

    void restart(std::string version = "1.1.8") { content.emplace(root / "save", std::move(version)); }
    void stage(const std::string& package) { content->stage(Package(package, publisher.publicKey())); }
    Listing installed() const { return filesIn(content->folder() / "res"); }

    const Listing first{{"a.txt", "old"}, {"deep/b.txt", "kept"}};
    engine::TemporaryFolder root;
    Publisher publisher;
    std::optional<InstalledContent> content;
};

TEST_F(Install, PackagesAccumulateAndCountOnlyOnceCommitted) {
    // The second package replaces a.txt, leaves out deep/b.txt and adds an empty file. The union
    // of both packages is expected after the commit, and the old listing until then.
    stage(publisher.package({{"a.txt", "new"}, {"deep/c.txt", ""}}));
    EXPECT_EQ(installed(), first);
    content->commit();
    restart();
    EXPECT_EQ(installed(), (Listing{{"a.txt", "new"}, {"deep/b.txt", "kept"}, {"deep/c.txt", ""}}));
    // The publisher marks every entry as executable (0777), so a cleared bit here shows that the
    // mode in the archive is not carried over.
    EXPECT_EQ(fs::status(content->folder() / "res/a.txt").permissions() & fs::perms::owner_exec, fs::perms::none);
}

TEST_F(Install, AKillBetweenTheTwoMovesOfACommitChangesNothing) {
    stage(publisher.package({{"a.txt", "new"}}));
    // Rebuilds by hand the state halfway through a commit: the folder in use has been moved aside
    // and the staged one has not yet taken its place. The restart must bring the old one back.
    fs::rename(content->folder(), root / "save/staging/previous");
    restart();
    EXPECT_EQ(installed(), first);
}

TEST_F(Install, AnotherVersionOfTheProgramDiscardsItForGood) {
    stage(publisher.package({{"a.txt", "new"}}));
    content->commit();
    // The first restart, as 1.3.0, drops the content. The second returns to 1.1.8 and shows that
    // it does not reappear for the version that installed it.
    restart("1.3.0");
    restart();
    EXPECT_EQ(installed(), Listing{});
}

TEST_F(Install, HostilePackagesAreRefusedWholeAndWriteNothingOutsideStaging) {
    const auto with = [&](Publisher::File file) { return publisher.package({{"a.txt", "new"}, std::move(file)}); };
    const std::string archive = Publisher::archive({{"a.txt", std::string(5000, 'x')}});
    std::string tampered = publisher.sign(archive);
    // One flipped bit among the signed bytes is enough to make the signature fail.
    tampered[40] ^= 1;
    // Seventeen small files that will each claim exactly kLargestFile, so that case is about their
    // total and not about one file over the limit.
    std::vector<Publisher::File> many;
    for (int number = 1; number <= 17; ++number)
        many.push_back({fmt::format("{}.txt", number), "x"});

    const std::pair<std::string, const char*> cases[] = {
        {"", "too short"},
        {archive, "signature"},
        {tampered, "signature"},
        {Publisher().sign(archive), "signature"},
        {publisher.sign("a letter, not an archive"), "not a zip"},
        {with({root / "absolute.txt", "x"}), "outside"},
        {with({"../../../../up.txt", "x"}), "outside"},
        {with({"deep/../../program.txt", "x"}), "outside"},
        {with({"..\\up.txt", "x"}), "outside"},
        {with({.name = "link.txt", .bytes = "/etc/passwd", .isLink = true}), "link"},
        {with({"run.sh", "x"}), "not a resource"},
        {with({"tables/gems.json", "{"}), "tables/gems.json"},
        {with({"deep/b.txt/c.txt", "x"}), "deep/b.txt/c.txt"},
        {publisher.sign(test::claimingSize(archive, Package::kLargestFile + 1)), "too large"},
        {publisher.sign(test::claimingSize(Publisher::archive(many), Package::kLargestFile)), "too large"},
        {publisher.sign(test::claimingSize(archive, 10)), "cannot be read"},
    };
    // Taken over the whole root and not just the save folder, so a file that lands beside the save
    // folder shows up as a difference too.
    const Listing before = filesIn(root.path());
    for (const auto& [package, reason] : cases) {
        EXPECT_THAT(test::thrownError([&, &package = package] { stage(package); }), HasSubstr(reason));
        // Clears whatever a refused package left in staging, so the comparison covers everything
        // else and the next case starts from the same state.
        content->clearStaging();
        EXPECT_EQ(filesIn(root.path()), before) << reason;
    }
}

TEST_F(Install, WithoutAUsableKeyNothingIsTrusted) {
    const std::string package = publisher.package({{"a.txt", "new"}});
    // The last two keys are 64 characters that are not hex digits, and a real key cut by one byte
    // to 62 digits.
    for (const std::string& key : {std::string(), std::string(64, 'z'), publisher.publicKey().substr(2)})
        EXPECT_THAT(test::thrownError([&] { Package(package, key); }), HasSubstr("public key")) << key;
}

} // namespace
} // namespace tarnvale
