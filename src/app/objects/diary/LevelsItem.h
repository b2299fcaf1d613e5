#pragma once

#include "app/common/Ui.h"
#include "app/configs/Levels.h"
#include "app/objects/diary/Sweep.h"
#include "engine/ui/CheckBox.h"

namespace tarnvale {

/// The level list, as its items see it.
class LevelChooser {
public:
    /// Opens the level.
    virtual void selectLevels(const std::string& levelsId, const LevelRecord& record) = 0;
    /// The newest open level is at this position, from 1, in its group.
    virtual void setBlueIndex(int position) = 0;

protected:
    virtual ~LevelChooser() = default;
};

/// One level in the level list: its name if it is open, and the sweep button once it has been won with three stars.
class LevelsItem : public Node {
public:
    LevelsItem(std::string levelsId, const LevelRecord& params, LevelChooser& parent);

    /// Whether the level is open, whatever the difficulty.
    bool isComplete(int = 1) const { return flag; }
    /// Whether it is the newest open level.
    bool isNewest() const { return newest_; }
    /// Reports the level's position in its group to the list.
    void setBlueIndex(std::string_view levelsId);
    /// Charges one sweep; false when it may not go on.
    bool calcConsumption();
    /// Pays one sweep and shows what it paid.
    void statistics();
    /// One floating text; `kind` 2 shows the gem beside it.
    static void createEquipAddInfo(std::string_view text, int kind, std::string_view gemId = {});

    std::string levelsId;
    const LevelRecord& params;
    LevelsSetting* levelsSetting = nullptr;
    bool flag = false;
    Handle<Label> nameText;
    SweepAward award_;

protected:
    void onCreate() override;

private:
    void onSweep();

    LevelChooser& parent_;
    bool newest_ = false;
};

} // namespace tarnvale
