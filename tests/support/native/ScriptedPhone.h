#pragma once

#include "native/platform/Phone.h"

namespace test {

/// A phone that only takes note of its calls. The test answers them: late, twice, with failure or never.
class ScriptedPhone : public tarnvale::Phone {
public:
    explicit ScriptedPhone(tarnvale::System system) : system_(system) {}

    tarnvale::System system() const override { return system_; }
    void invoke(Call call) override { calls_.push_back(std::move(call)); }

    /// Each call as a line like "PlatformSDK.pay price=10 callback payCallback".
    std::vector<std::string> transcript() const;
    /// Calls the function that call `number`, counted from 1, passed as `argument`.
    void answer(int number, std::string_view argument, std::optional<std::string> text) const;

private:
    tarnvale::System system_;
    std::vector<Call> calls_;
};

} // namespace test
