/*
 * Checks the bridge between the game and the phone's payment and link calls, then the version file
 * and the report log. A scripted phone records each call as text and lets a test send the answers
 * itself. These may come late, twice or from another thread, but they take effect only at the end
 * of a frame, so that what they grant is saved with it. Where there is no payment service, the
 * same calls grant at once.
 */
#include "support/native/NativeTest.h"
#include "support/native/ScriptedPhone.h"

#include <thread>

namespace tarnvale {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

class PlatformTest : public test::NativeTest {
protected:
    void startOn(System system, const char* platform = "store") {
        // A new phone has an empty transcript. It goes into the settings before the restart, as
        // the game takes its phone from there.
        phone = std::make_shared<test::ScriptedPhone>(system);
        settings.phone = phone;
        settings.platform = platform;
        heard.clear();
        restart();
    }

    /// Makes every call there is, and says whether the purchases were started.
    bool callEverything() {
        PlatformBridge& bridge = PlatformBridge::getInstance();
        // Each result is stored first, so that a refused purchase does not keep the later calls
        // from being made.
        const bool paid = bridge.pay(10, grant, complete);
        const bool upgraded = bridge.autoUpgrade(UpgradeType::Troop, "GW005", grant);
        const bool revived = bridge.payResurgence(2, complete);
        const bool started = paid && upgraded && revived;
        bridge.openDownUrl("https://example.org/");
        bridge.moreGame();
        return started;
    }

    std::shared_ptr<test::ScriptedPhone> phone;
    std::vector<std::string> heard;
    // Leaves two traces: the payload in memory, and a counter in the preferences that shows
    // whether the grant reached the save.
    PlatformBridge::Grant grant = [this](const std::string& payload) {
        heard.push_back(payload);
        prefs().addInteger("granted", 1);
    };
    // An answer without a result is noted as a word of its own, to tell it from no answer at all.
    PlatformBridge::Completion complete = [this](const auto& result) { heard.push_back(result.value_or("nothing")); };
};

TEST_F(PlatformTest, WithoutAPaymentServiceEverythingIsGrantedInsideTheCall) {
    // Either the platform or the system can mean that there is no payment service: Android with
    // the default platform, and a Mac even with a store.
    for (const auto& [system, platform] : {std::pair{System::Android, "default"}, {System::Mac, "store"}}) {
        startOn(system, platform);
        EXPECT_TRUE(callEverything());
        // No frame has ended yet, so all of this was heard inside the calls. Each purchase reports
        // its grant before its completion, and the 3 is the upgrade type.
        EXPECT_THAT(heard, ElementsAre("2-10", "success", "3,GW005", "success"));
        EXPECT_THAT(phone->transcript(), IsEmpty());
    }
}

TEST_F(PlatformTest, EachSystemIsCalledInItsOwnForm) {
    startOn(System::Android);
    EXPECT_TRUE(callEverything());
    // On Android the text includes the JNI signature, so a changed parameter type on either side
    // shows up here.
    EXPECT_THAT(phone->transcript(),
                ElementsAre("AppActivity.pay(III)V price=10 callback payCallback",
                            "AppActivity.autoUpgrade(ILjava/lang/String;II)V type=3 id=GW005 callback paySuccess",
                            "AppActivity.payResurgence(II)V price=2 callback",
                            "AppActivity.openDownUrl(ILjava/lang/String;)V sharedType=1 url=https://example.org/",
                            "AppActivity.moreGame()V"));

    startOn(System::Ios);
    EXPECT_TRUE(callEverything());
    // moreGame has no counterpart on this system and leaves no line.
    EXPECT_THAT(phone->transcript(), ElementsAre("PlatformSDK.pay price=10 callback payCallback",
                                                 "PlatformSDK.autoUpgrade type=3 id=GW005 callback paySuccess",
                                                 "PlatformSDK.payResurgence price=2 callback",
                                                 "AppController.openDownUrl sharedType=1 url=https://example.org/"));

    startOn(System::Other);
    EXPECT_FALSE(callEverything());
    // Ending a frame shows that the refused calls did not leave an answer waiting either.
    native->endFrame();
    EXPECT_THAT(phone->transcript(), IsEmpty());
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(PlatformTest, AnswersThatComeLateTwiceBadlyOrNeverGrantOnlyWhatWasPaid) {
    startOn(System::Ios);
    // Answers below name a purchase by its place, counted from 1: the second is product 10 and the
    // fourth is 21. The third is never answered.
    for (const int product : {5, 10, 30, 21})
        PlatformBridge::getInstance().pay(product, grant, complete);
    native->endFrame();

    // The answers arrive on a thread that is not the game's. Nothing may be heard until the frame
    // ends, and join makes sure that all of them are in before that is checked.
    std::thread([&] {
        // Each answer is repeated, but a purchase grants and completes once.
        for (int twice = 0; twice < 2; ++twice) {
            phone->answer(2, "payCallback", "1-10");
            phone->answer(2, "callback", std::nullopt);
        }
        phone->answer(1, "callback", "cancelled");
    }).join();
    EXPECT_THAT(heard, IsEmpty());
    native->endFrame();
    // The cancelled purchase completes without a grant.
    EXPECT_THAT(heard, ElementsAre("1-10", "nothing", "cancelled"));

    // The fourth purchase was made by the game that ends here, so its answer has no one left to
    // receive it. The one grant counted was saved by the frame before.
    native.emplace(settings);
    phone->answer(4, "payCallback", "1-21");
    native->endFrame();
    EXPECT_EQ(prefs().getInteger("granted"), 1) << "committed with its frame; the ended game's answer is dropped";
}

TEST_F(PlatformTest, DownloadedContentOnlyEverRaisesTheVersion) {
    // The rows build on each other. A lower version, a word and a number with two parts all leave
    // 1.1.8 in place. 1.1.10 wins because its parts are compared as numbers: as text, 10 would
    // sort before 8. The line break after it is ignored.
    for (const auto& [content, version] :
         {std::pair{"1.0.9", "1.1.8"}, {"soon", "1.1.8"}, {"1.2", "1.1.8"}, {"1.1.10\n", "1.1.10"}}) {
        engine::writeFile(folder / "content/version.txt", content);
        DCommon::readVersion();
        EXPECT_EQ(DCommon::getVersion(), version) << content;
    }
}

TEST_F(PlatformTest, TheReportLogIsBoundedAndHasALineToAReport) {
    // Five hundred reports of over a thousand characters each, spread over ten frames, to fill the
    // log. Both the current file and the old one must keep to the limit.
    for (int frame = 0; frame < 10; ++frame) {
        for (int report = 0; report < 50; ++report)
            DPay::levelsBegin(std::string(1000, 'x'));
        native->endFrame();
    }
    DPay::onPurchase("buy 吕布\nforged", 1, 280);
    native->endFrame();

    const std::string log = engine::readFile(settings.saveFolder / "reports.log");
    // The line break in the name is written as two characters, so the text after it cannot pass
    // for a report of its own.
    EXPECT_THAT(log, EndsWith("\n2026-03-02 09:00:00 onPurchase \"buy 吕布\\nforged\" count=1 silver=280\n"));
    EXPECT_LE(log.size(), DPay::kMaxLogSize);
    EXPECT_LE(file_size(settings.saveFolder / "reports.old.log"), DPay::kMaxLogSize);
}

} // namespace
} // namespace tarnvale
