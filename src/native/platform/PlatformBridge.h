#pragma once

#include "engine/system/Service.h"
#include "native/platform/Phone.h"

#include <memory>

namespace tarnvale {

/// What a one-tap upgrade raises.
enum class UpgradeType { General = 1, Skill = 2, Troop = 3, Equipment = 4 };

/// Where the game is recommended: on QQ, to a WeChat friend, or on the WeChat timeline.
enum class ShareKind { Qq = 1, Friend = 2, Timeline = 3 };

/// The way to the payment service and the phone's browser; it makes the choice of platform for every caller.
///
/// On the platform "default" and on a Mac everything is free, and the callbacks run before the call returns. A phone's
/// answers run at the end of a later frame, if ever, and each callback at most once: capture handles, not `this`. The
/// purchases return false where there is nobody to ask, and then no callback runs.
class PlatformBridge : public engine::Service<PlatformBridge> {
public:
    /// Grants what was paid for; runs only for a payment that went through.
    using Grant = std::function<void(const std::string& payload)>;
    /// The attempt is over: `kSuccess`, another text or, on iOS, perhaps no text at all. It may be left empty.
    using Completion = std::function<void(const std::optional<std::string>& result)>;

    static constexpr std::string_view kSuccess = "success";

    /// Without a phone the system is `Other`.
    explicit PlatformBridge(std::shared_ptr<Phone> phone);

    static PlatformBridge& getInstance() { return current(); }

    System system() const { return phone_ ? phone_->system() : System::Other; }

    /// `paySuccess` gets a channel digit, "-" and the product number.
    bool pay(int product, Grant paySuccess, Completion completion = {});
    /// `autoUpgradeCall` gets the type's number, "," and the id.
    bool autoUpgrade(UpgradeType type, const std::string& id, Grant autoUpgradeCall, Completion completion = {});
    bool payResurgence(int price, Completion completion);
    /// Android and iOS only.
    void openDownUrl(const std::string& url);
    /// Android only.
    void moreGame();
    /// Android and iOS only; `shared` runs when it went through.
    void shareMethod(ShareKind kind, std::function<void()> shared);

    /// Runs the answers that have come in, in their order.
    void deliverAnswers();

private:
    struct Inbox;

    bool isFree() const;
    /// Makes `call`, which names its iOS class, in the form of the running system; false when that is no phone.
    bool invoke(Phone::Call call);
    Phone::Handle answerTo(Completion callback) const;
    Phone::Handle answerToGrant(Grant grant) const;

    std::shared_ptr<Phone> phone_;
    std::shared_ptr<Inbox> inbox_;
};

} // namespace tarnvale
