#pragma once

#include "engine/system/Service.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tarnvale {

class Save;

/// The game's own flags and counters, by name. They are part of the save and are committed with the records at the
/// end of the frame, so there is nothing to flush. A value may be read as another type: true is 1 is "1".
class PrefStore : public engine::Service<PrefStore> {
public:
    explicit PrefStore(Save& save) : save_(save) {}

    static PrefStore& getInstance() { return current(); }

    bool getBool(std::string_view key, bool fallback = false) const { return getInteger(key, fallback) != 0; }
    std::int64_t getInteger(std::string_view key, std::int64_t fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = "") const;

    void setBool(std::string_view key, bool value) { setInteger(key, value); }
    void setInteger(std::string_view key, std::int64_t value);
    void setString(std::string_view key, std::string_view value);
    void addInteger(std::string_view key, std::int64_t amount) { setInteger(key, getInteger(key) + amount); }

private:
    Save& save_;
};

} // namespace tarnvale
