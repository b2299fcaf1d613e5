// What is bought with real money. The platform may answer at once, in a later frame or never, so a completion
// captures handles and not `this`; the grant comes before it, and needs no screen.
#pragma once

#include "native/platform/PlatformBridge.h"
#include "native/rules/Price.h"

namespace tarnvale {

/// The numbers are those that the platform knows.
enum class Product {
    DailySurprise = 1,
    SmallSilverPack = 5,
    VitalityPack = 6,
    MiddleSilverPack = 10,
    SmallLuckyBag = 14,
    BigLuckyBag = 15,
    Vip = 20,
    UnlimitedVitality = 21,
    LargeSilverPack = 30,
};

/// The pack that is offered to a player who needs `silver`.
Product silverPackFor(Amount silver);

/// Starts a purchase. `completion` runs when the attempt is over, whether or not it was paid.
void directByRMB(Product product, std::function<void()> completion = {});
inline void directByRMB(Amount silverNeeded, std::function<void()> completion = {}) {
    directByRMB(silverPackFor(silverNeeded), std::move(completion));
}

/// The platform's word that a purchase was paid, as "channel-product": grants it, shows it and reports it.
void paySuccess(const std::string& payload);
/// Counts bought silver towards VIP 2 and 3.
void calcVip(Amount silver);

struct AutoUpgradeParams {
    UpgradeType type;
    std::string id;
    PlatformBridge::Completion callback;
};

/// Starts the purchase that raises one general, skill, troop or piece to its top level.
void autoUpgrade(const AutoUpgradeParams& params);
/// The platform's word that such an upgrade was paid, as "type,id".
void autoUpgradeCall(const std::string& payload);

/// The platform's word that the game was shared.
void sharedSuccess();

} // namespace tarnvale
