#pragma once

namespace tarnvale {

/// What one battle costs of vitality or of provender, and the cap of that resource.
class ExpendData {
public:
    ExpendData(int normalExpend, int upper) : normalExpend_(normalExpend), upper_(upper) {}

    int getNormalExpend() const { return normalExpend_; }
    int getUpper() const { return upper_; }

private:
    int normalExpend_;
    int upper_;
};

} // namespace tarnvale
