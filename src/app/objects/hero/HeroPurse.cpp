/*
 * Charges a price at once and, when that fails, passes the balance and the shop question on to the
 * shortage path.
 */
#include "app/objects/hero/HeroPurse.h"

#include "app/common/Currencies.h"

namespace tarnvale {

bool chargeOrShort(TitleBgLayer& frame, Price price, std::string_view reason, std::string shopQuestion) {
    if (consumption(price, reason))
        return true;
    // The silver held picks the pack that is offered.
    handleShortage(frame, {.currency = price.currencyType,
                           .amount = player().balance(price.currencyType),
                           .shopQuestion = std::move(shopQuestion),
                           .afterBuying = [home = Handle(&frame)] {
                               // The frame may be gone when the purchase ends, so it is held by a
                               // handle and tested.
                               if (home)
                                   home->refresh();
                           }});
    return false;
}

} // namespace tarnvale
