/*
 * Refreshes the switches from the stored keys, "off_key_1" to "off_key_7"; a switch without a key
 * keeps its present value.
 */
#include "app/common/AppState.h"

#include "native/save/PrefStore.h"

namespace tarnvale {

void AppState::reloadSwitches() {
    int number = 0;
    for (int& value : switches_)
        value = int(PrefStore::getInstance().getInteger("off_key_" + std::to_string(++number), value));
}

} // namespace tarnvale
