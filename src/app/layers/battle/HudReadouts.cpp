/*
 * Finds the readouts in the layout and keeps them up to date, so build must run first. Bars move
 * to a new value through createBarAction, whose timers sit in barScheduler_ under the bar they
 * move. Texts are set at once, while hints, announcements and the combo count are shown and then
 * hidden by a timer or a sequence; a newer one first cancels its forerunner's, which would
 * otherwise hide it too early. The combo also has a looping overlay, which hangs on the running
 * scene and stays until endCombo removes it.
 */
#include "app/layers/battle/HudReadouts.h"

#include "app/common/Currencies.h"
#include "app/layers/battle/AngerLayer.h"
#include "app/layers/battle/ChallengeLayer.h"
#include "app/layers/battle/CombatUiLayer.h"

#include <algorithm>
#include <fmt/core.h>

namespace tarnvale {

namespace {

constexpr Seconds kHintTime{15.0};
constexpr Seconds kGateHintTime{1.0};
constexpr Seconds kAnnouncementTime{3.0};
constexpr int kStageIntroZ = 100;
constexpr Seconds kComboFade{3.0};
constexpr Seconds kBannerTime{1.5};
constexpr float kBannerRise = 280;
constexpr float kNameEnd = 180; ///< before the banner's right edge, where its seal is
constexpr float kBannerMargin = 8;
constexpr Seconds kPauseSlide{0.2};
constexpr int kComboLoopEnd = 55;
constexpr Color kToastGreen = Color::hex(0x6fe08a);

// The count must hit one of these exactly; one that jumps from 14 to 16 opens nothing.
bool opensFrenzy(int count) {
    return count == 15 || count == 45 || count == 80;
}

} // namespace

void HudReadouts::build(Layout& layout) {
    heroPanel_ = layout.require("ui_hero_head");
    bar_ = layout.require<ProgressBar>("ui_hero_head/hero_bar_bg/hero_life_bar_");
    bar_->setPercent(100);
    gate_ = layout.require("ui_hero_head/gate_hint");
    gatePicture_ = layout.require<Sprite>("ui_hero_head/gate_hint/text_sprite");
    gate_->setVisible(false);
    taskHint_ = layout.require("ui_hero_head/task_hint");
    taskHint_->setVisible(false);
    taskLine_ = layout.require<Label>("ui_hero_head/hero_task/tasktext");
    coins_ = layout.require<Label>("ui_hero_head/hero_gold/goldtext");
    level_ = layout.require<Label>("ui_hero_head/hero_level/leveltext");

    bossPanel_ = layout.require("boss_head_bar");
    bossBar_ = layout.require<ProgressBar>("boss_head_bar/hero_bar_bg/hero_life_bar_2");
    taskText_ = layout.require<Label>("task_text");
    pauseButton_ = layout.require("ui_pause_button");

    combo = layout.require("combo");
    comboFont = layout.require<Label>("combo/comboFont");
    comboFont2 = layout.require("combo/font");
    comboBg_ = layout.require("combo/bg");
}

// The bars stay where their last step left them and do not jump to their targets.
void HudReadouts::stopBars() {
    for (auto& [bar, timer] : barScheduler_)
        timer.cancel();
    barScheduler_.clear();
}

// From 100 to 97.4 there are 3 steps: the ticks set 99, then 98, then the target itself, so
// rounding never leaves the bar beside its value. A change that rounds to 0 steps is set on the
// first tick.
void HudReadouts::createBarAction(ProgressBar& bar, Seconds duration, float target) {
    if (const auto running = barScheduler_.find(&bar); running != barScheduler_.end()) {
        running->second.cancel();
        barScheduler_.erase(running);
    }
    const float start = bar.percent();
    const int steps = int(std::abs(std::round(target - start)));
    const float direction = target < start ? -1.f : 1.f;
    // The plain pointer serves only to find the map's entry; the bar is touched through the
    // handle, which is tested first because the bar may be gone by the time of a tick.
    const ProgressBar* key = &bar;
    barScheduler_[key] = hud_.every(duration / 10, [this, key, handle = Handle<ProgressBar>(&bar), start, steps,
                                                    direction, target, tick = 0]() mutable {
        ++tick;
        if (tick >= steps) {
            if (handle)
                handle->setPercent(target);
            // A finished bar leaves the map, so that barsStepping counts only those still moving.
            if (const auto found = barScheduler_.find(key); found != barScheduler_.end()) {
                found->second.cancel();
                barScheduler_.erase(found);
            }
            return;
        }
        if (handle)
            handle->setPercent(start + direction * float(tick));
    });
}

void HudReadouts::heroInjured(float percent) {
    if (bar_)
        createBarAction(*bar_, kHeroBarTime, percent);
}

void HudReadouts::movePause(bool toCentre) {
    // A slide still under way is stopped, or it would pull against the new one.
    pauseButton_->stopAllActions();
    const float x =
        toCentre ? visibleSize().width / 2 : visibleSize().width - pauseButton_->contentSize().width / 2 - 5;
    pauseButton_->run(act::moveTo(kPauseSlide, {x, pauseButton_->position().y}));
}

// An argument left out keeps the picture, the fill or the name as it was. A hidden panel comes up
// only for a percent above 0; at 0 or below the panel goes away and the bar is made ready for the
// next boss.
void HudReadouts::createBossBar(std::optional<std::string> name, float percent, std::optional<std::string> unitId,
                                std::optional<float> startPercent) {
    if (unitId)
        bossPanel_->require<Sprite>("hero_bg/UI_ui_head")->setPicture(fmt::format("handbook_icon_{}.png", *unitId));
    if (startPercent)
        bossBar_->setPercent(*startPercent);
    if (name)
        bossPanel_->require<Label>("hero_task/tasktext_2")->setText(*name);
    // The panel waits for the pause button to finish its slide to the centre, while the bar starts
    // stepping at once, still unseen.
    if (!bossPanel_->isVisible() && percent > 0) {
        movePause(true);
        hud_.after(kPauseSlide, [panel = bossPanel_] {
            if (panel)
                panel->setVisible(true);
        });
        createBarAction(*bossBar_, kBossBarTime, percent);
        return;
    }
    createBarAction(*bossBar_, kBossBarTime, percent);
    if (percent <= 0) {
        hud_.after(kBossBarTime, [this] {
            movePause(false);
            bossPanel_->setVisible(false);
            // The bar may still be stepping down at this point; without the cancel its next tick
            // would overwrite the 100 set below.
            if (const auto running = barScheduler_.find(bossBar_.get()); running != barScheduler_.end()) {
                running->second.cancel();
                barScheduler_.erase(running);
            }
            bossBar_->setPercent(100);
        });
    }
}

// Every call brings the coins and the level up to date; only a call with text touches the task
// line and blinks its hint.
void HudReadouts::updataSilver(std::optional<std::string> text) {
    coins_->setText(moneyText(player().getCoins()));
    level_->setText(fmt::format("LV{}", player().getLevel()));
    if (!text)
        return;
    taskLine_->setText(*text);
    taskHint_->stopAllActions();
    taskHint_->setVisible(true);
    taskHint_->run(act::sequence({act::blink(0.5s, 3), act::hide()}));
}

void HudReadouts::taskInfo(std::string_view text, std::optional<int> stage) {
    // Without this the timer of an earlier announcement would hide the new one before its 3
    // seconds are over.
    taskTextTimer_.cancel();
    taskText_->setText(text);
    taskText_->setVisible(true);
    taskTextTimer_ = hud_.after(kAnnouncementTime, [this] { taskText_->setVisible(false); });
    if (stage && hud_.isDuel())
        hud_.addChild(create<AngerLayer>(dynamic_cast<ChallengeLayer*>(hud_.callback()), *stage), kStageIntroZ);
}

void HudReadouts::taskFinsh(std::string_view name) {
    // The banner hangs on the layer's parent, so without a parent there is none.
    Node* field = hud_.parent();
    if (!field)
        return;
    // High over the fighters, on the field, so that it stays while the controls zoom away for the next dialogue.
    if (banner_)
        banner_->removeFromParent();
    const auto banner = field->addChild(create<Sprite>("UI_ui_taskFinish.png"), 800);
    banner_ = banner;
    const Size size = banner->contentSize();
    const auto label =
        banner->add<Label>(name, TextStyle{.fontSize = 32, .color = kPaper, .outline = 2, .outlineColor = kInk});
    label->setAnchor({1, 0.5f});
    label->setPosition({size.width - kNameEnd, size.height / 2});
    // On a narrow screen a long name would run under the hero's panel: the banner moves right as far as it must.
    const float nameStart = size.width / 2 - kNameEnd - label->contentSize().width;
    // Children may reach out beyond the panel's own box, so each one's box is brought into the
    // panel's parent's coordinates and the rightmost edge counts.
    float panelRight = heroPanel_->boundsInParent().right();
    for (const Node* part : heroPanel_->children())
        panelRight = std::max(panelRight, heroPanel_->transformToParent().bounds(part->boundsInParent()).right());
    // nameStart is measured from the banner's centre. A banner 600 wide with a name 200 wide gives
    // 300 - 180 - 200 = -80; with the panel ending at 400, the centre must be at least at 400 + 8
    // + 80 = 488.
    const float clear = panelRight + kBannerMargin - nameStart;
    // The right limit is applied last, so staying within the screen's right edge outweighs
    // clearing the panel.
    const float x = std::min(std::max(screenCentre().x, clear), visibleSize().width - size.width / 2 - kBannerMargin);
    banner->setPosition({x, screenCentre().y + kBannerRise});
    banner->run(act::sequence({act::delay(kBannerTime), act::removeSelf()}));
}

// Each call adds a label of its own, which removes itself after a second, so several can be on the
// screen together.
void HudReadouts::titleInfo(std::string_view text) {
    const auto label = hud_.addChild(
        create<Label>(text, TextStyle{.fontSize = 25, .color = kToastGreen, .outline = 3, .outlineColor = kInk}), 1200);
    label->setPosition(screenCentre() + Vec2{0, 150});
    label->run(act::sequence({act::moveBy(0.5s, {0, 100}), act::fadeOut(0.5s), act::removeSelf()}));
}

// All hints share one node and one timer, so the newest replaces the picture and sets its own
// time.
void HudReadouts::showHint(std::string_view picture, Seconds delay) {
    hintTimer_.cancel();
    gatePicture_->setPicture(picture);
    gate_->setVisible(true);
    hintTimer_ = hud_.after(delay, [this] { gate_->setVisible(false); });
}

void HudReadouts::gateHurt() {
    showHint("UI_ui_gate_text.png", kGateHintTime);
}

// A kind that matches none of the tests gets the last picture.
void HudReadouts::birdieHint(std::string_view kind) {
    if (kind == "niao")
        return showHint("UI_ui_bird_text.png", kHintTime);
    if (kind == "left")
        return showHint("UI_ui_dblclick_left.png", kHintTime);
    if (kind == "escort")
        return showHint("UI_ui_escort_hint.png", kHintTime);
    showHint("UI_ui_dblclick_text.png", kHintTime);
}

// The text is set before the sizes are read, since the word's place depends on the number's width.
// With the number at 100 and 40 wide and the word 60 wide, the word goes to 100 + 20 + 30 = 150
// and the background to 130, the middle of the pair if all are anchored at their centres.
void HudReadouts::updateCombo(int count) {
    comboFont->setText(std::to_string(count));
    const Size number = comboFont->contentSize();
    const Size word = comboFont2->contentSize();
    comboFont2->setPosition({comboFont->position().x + number.width / 2 + word.width / 2, comboFont->position().y});
    comboBg_->setPosition({comboFont->position().x + (word.width) / 2, comboFont->position().y});
    comboFade_.cancel();
    combo->stopAllActions();
    // A fade that was cut short leaves the counter half transparent, so it is made opaque again
    // before the next fade.
    combo->setOpacity(255);
    combo->setVisible(true);
    combo->run(act::sequence({act::fadeOut(kComboFade), act::hide()}));
}

void HudReadouts::starCombo(int count) {
    if (!opensFrenzy(count))
        return;
    // An overlay still standing is removed first; otherwise comboLayer would lose hold of it and
    // it would loop on.
    endCombo();
    auto overlay = create<Layout>("resources/csb/ComboLayer.csb");
    overlay->play(0, kComboLoopEnd, Layout::Repeat::Loop);
    comboLayer = runningScene().addChild(std::move(overlay), 900);
}

void HudReadouts::endCombo() {
    if (comboLayer)
        comboLayer->removeFromParent();
    comboLayer = nullptr;
}

void HudReadouts::pauseCombo() {
    combo->setVisible(false);
    // The fade is held, not stopped, so that resumeCombo lets it run on from the same point.
    combo->pause();
    if (comboLayer)
        comboLayer->setVisible(false);
}

void HudReadouts::resumeCombo() {
    combo->resume();
    if (comboLayer)
        comboLayer->setVisible(true);
}

} // namespace tarnvale
