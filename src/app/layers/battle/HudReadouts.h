#pragma once

#include "app/common/Ui.h"

#include <map>

namespace tarnvale {

class CombatUiLayer;

/// What the heads-up layer shows without being touched: the hero's and the boss's bars, the coins, the level and the
/// task line, the announcements and hints, and the combo.
class HudReadouts {
public:
    static constexpr Seconds kHeroBarTime{0.05};
    static constexpr Seconds kBossBarTime{0.2};

    explicit HudReadouts(CombatUiLayer& hud) : hud_(hud) {}

    void build(Layout& layout);
    /// Takes every bar that is stepping off its timer.
    void stopBars();

    void heroInjured(float percent);
    void createBossBar(std::optional<std::string> name, float percent, std::optional<std::string> unitId,
                       std::optional<float> startPercent);
    void updataSilver(std::optional<std::string> text);
    void taskInfo(std::string_view text, std::optional<int> stage);
    void taskFinsh(std::string_view name);
    /// The banner of a finished task while it stands, so that a dialogue opening under it can raise it over itself.
    Handle<Sprite> taskBanner() const { return banner_; }
    void titleInfo(std::string_view text);
    void gateHurt();
    void birdieHint(std::string_view kind);
    void updateCombo(int count);
    void starCombo(int count);
    void endCombo();
    void pauseCombo();
    void resumeCombo();

    /// Steps `bar` one percent at a time to `target`, the whole way in `duration`. It replaces any stepping of the
    /// same bar, so that the bar ends at the newest value.
    void createBarAction(ProgressBar& bar, Seconds duration, float target);
    std::size_t barsStepping() const { return barScheduler_.size(); }

    Handle<Node> heroPanel_;
    Handle<ProgressBar> bar_;
    Handle<ProgressBar> bossBar_;
    Handle<Node> bossPanel_;
    Handle<Node> gate_;
    Handle<Sprite> gatePicture_;
    Handle<Node> taskHint_;
    Handle<Label> taskLine_;
    Handle<Label> coins_;
    Handle<Label> level_;
    Handle<Label> taskText_;
    Handle<Node> combo;
    Handle<Label> comboFont;
    Handle<Node> comboFont2;
    Handle<Node> comboBg_;
    Handle<Node> comboLayer;

private:
    void showHint(std::string_view picture, Seconds delay);
    void movePause(bool toCentre);

    CombatUiLayer& hud_;
    std::map<const ProgressBar*, Scheduled> barScheduler_;
    Scheduled hintTimer_;
    Handle<Sprite> banner_;
    Scheduled taskTextTimer_;
    Scheduled comboFade_;
    Handle<Node> pauseButton_;
};

} // namespace tarnvale
