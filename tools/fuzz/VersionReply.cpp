// The version service's reply, and the choice of offer that follows from it.
#include "app/loader/VersionRules.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    if (const auto rows = tarnvale::parseVersionReply(body))
        for (const tarnvale::UpdateFacts& facts :
             {tarnvale::UpdateFacts{.version = "1.1.8"}, tarnvale::UpdateFacts{.version = "", .finishedArrival = true}})
            tarnvale::chooseOffer(*rows, facts);
    return 0;
}
