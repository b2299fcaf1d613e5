/*
 * Carries purchases, sharing and links to the phone, and grants purchases on the spot where the
 * game is free. A request becomes a Phone::Call, which invoke adapts to Android or iOS. Its
 * callbacks go along as handles made by answerTo; calling one only queues the callback in the
 * Inbox, and nothing runs until deliverAnswers empties that queue on the caller's own thread.
 */
#include "native/platform/PlatformBridge.h"

#include "native/platform/DCommon.h"

#include <fmt/core.h>

#include <mutex>
#include <utility>

namespace tarnvale {
namespace {

constexpr const char* kActivity = "AppActivity";
constexpr const char* kIosPayments = "PlatformSDK";
constexpr const char* kIosApplication = "AppController";
constexpr const char* kIosSharing = "SharedSDK";
constexpr int kFreeChannel = 2;
constexpr int kDownloadPage = 1;

bool succeed(const PlatformBridge::Completion& completion) {
    if (completion)
        completion(std::string(PlatformBridge::kSuccess));
    return true;
}

} // namespace

/// Where the phone leaves its answers for the main loop. Its handles may outlive the game, so they hold this weakly.
struct PlatformBridge::Inbox {
    std::mutex mutex;
    std::vector<std::function<void()>> answers;
};

PlatformBridge::PlatformBridge(std::shared_ptr<Phone> phone)
    : phone_(std::move(phone)), inbox_(std::make_shared<Inbox>()) {}

bool PlatformBridge::isFree() const {
    return DCommon::getPlatForm() == DCommon::kDefaultPlatform || system() == System::Mac;
}

bool PlatformBridge::pay(int product, Grant paySuccess, Completion completion) {
    if (isFree()) {
        // The grant runs before the completion, which can therefore count on the goods being
        // there. Product 7 gives "2-7".
        paySuccess(fmt::format("{}-{}", kFreeChannel, product));
        return succeed(completion);
    }
    // The signature has to match the arguments in number and order; the price and both handles
    // stand in it as ints.
    return invoke({kIosPayments,
                   "pay",
                   "(III)V",
                   {{"price", product},
                    {"callback", answerTo(std::move(completion))},
                    {"payCallback", answerToGrant(std::move(paySuccess))}}});
}

bool PlatformBridge::autoUpgrade(UpgradeType type, const std::string& id, Grant autoUpgradeCall,
                                 Completion completion) {
    if (isFree()) {
        // A Skill upgrade of id "S01" gives "2,S01".
        autoUpgradeCall(fmt::format("{},{}", int(type), id));
        return succeed(completion);
    }
    return invoke({kIosPayments,
                   "autoUpgrade",
                   "(ILjava/lang/String;II)V",
                   {{"type", int(type)},
                    {"id", id},
                    {"callback", answerTo(std::move(completion))},
                    {"paySuccess", answerToGrant(std::move(autoUpgradeCall))}}});
}

bool PlatformBridge::payResurgence(int price, Completion completion) {
    if (isFree())
        return succeed(completion);
    return invoke(
        {kIosPayments, "payResurgence", "(II)V", {{"price", price}, {"callback", answerTo(std::move(completion))}}});
}

void PlatformBridge::openDownUrl(const std::string& url) {
    if (!isFree())
        invoke(
            {kIosApplication, "openDownUrl", "(ILjava/lang/String;)V", {{"sharedType", kDownloadPage}, {"url", url}}});
}

void PlatformBridge::moreGame() {
    if (!isFree() && system() == System::Android)
        invoke({kActivity, "moreGame", "()V"});
}

void PlatformBridge::shareMethod(ShareKind kind, std::function<void()> shared) {
    const auto callback = answerTo([shared = std::move(shared)](const auto&) { shared(); });
    invoke({kIosSharing, "shareMethod", "(II)V", {{"sharedType", int(kind)}, {"callback", callback}}});
}

bool PlatformBridge::invoke(Phone::Call call) {
    // Callers name the iOS class, which Android replaces with its single activity. On any other
    // system the call is dropped along with its handles, so their callbacks never run.
    if (system() == System::Android)
        call.className = kActivity;
    else if (system() == System::Ios)
        call.signature.clear();
    else
        return false;
    phone_->invoke(std::move(call));
    return true;
}

Phone::Handle PlatformBridge::answerTo(Completion callback) const {
    // Copies of the handle share the callback and the first answer takes it: one payment is never granted twice.
    auto unanswered = std::make_shared<Completion>(std::move(callback));
    return [weakInbox = std::weak_ptr(inbox_), unanswered](std::optional<std::string> text) {
        // Declared before the lock so that it is destroyed after it: should the game end
        // meanwhile, the mutex is released before the Inbox can go.
        const std::shared_ptr<Inbox> inbox = weakInbox.lock();
        if (!inbox)
            return;
        const std::scoped_lock lock(inbox->mutex);
        // The Inbox's mutex also guards `unanswered`, so of two threads answering at once only one
        // finds the callback. An empty completion queues nothing.
        if (*unanswered)
            inbox->answers.emplace_back(std::bind_front(std::exchange(*unanswered, nullptr), std::move(text)));
    };
}

Phone::Handle PlatformBridge::answerToGrant(Grant grant) const {
    // An answer without text grants nothing, yet it uses up the handle: a later answer with text
    // is ignored.
    return answerTo([grant = std::move(grant)](const std::optional<std::string>& payload) {
        if (payload)
            grant(*payload);
    });
}

void PlatformBridge::deliverAnswers() {
    std::unique_lock lock(inbox_->mutex);
    // The queue is taken out under the lock but run without it. An answer may start another
    // purchase, and a phone that replied at once would need the same mutex. Answers that arrive
    // during the loop wait for the next call.
    const auto answers = std::exchange(inbox_->answers, {});
    lock.unlock();
    for (const auto& answer : answers)
        answer();
}

} // namespace tarnvale
