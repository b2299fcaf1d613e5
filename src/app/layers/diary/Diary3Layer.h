#pragma once

#include "app/common/LayerObj.h"
#include "app/objects/diary/DiaryBook.h"

namespace tarnvale {

/// Chapter two: a map of Shu, Wu and Wei across both pages. Each kingdom opens its levels once the one before it has
/// been cleared.
class Diary3Layer : public LayerObj {
public:
    static constexpr int kShu = 2;
    static constexpr int kWu = 3;
    static constexpr int kWei = 4;

    /// Turns the right half away and opens the kingdom's levels.
    void pageTurnAnim(int group);
    void showText(std::string_view text);
    void updateValue() override;

    LevelsSetting* wuPass = nullptr;
    LevelsSetting* weiPass = nullptr;

protected:
    void onCreate() override;

private:
    void choose(int group, const LevelsSetting* pass, std::string_view refusal);

    DiaryHalves halves_;
    bool busy_ = false;
};

} // namespace tarnvale
