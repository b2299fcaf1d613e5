/*
 * Applies a level-up that is due and shows the hero's figures on both sides of it. `onCreate`
 * loads the layout at a tenth of its size and starts it growing, while `initialize` reads,
 * upgrades, reads again and fills the rows and the experience bar. The button and the turning
 * ornaments wait for the growth to end, and the button then puts a `WinLayer` in this page's
 * place.
 */
#include "app/layers/battle/UpgradeLayer.h"

#include "app/layers/battle/ResultParts.h"
#include "app/layers/battle/WinLayer.h"

#include <fmt/core.h>

namespace tarnvale {
namespace {

constexpr Color kBackdrop{0, 0, 0, 180};
// Counted from 0 in the shared order of `kRows` and `read()`, where 5 is the critical chance.
// Reordering either means changing the other and this.
constexpr std::size_t kCritRow = 5;
constexpr int kSegments = 7;
constexpr float kSegmentGap = 20;
constexpr float kArrowGap = 10;

constexpr std::array<std::string_view, 7> kRows{"levelText", "attackText", "defenceText", "speedText",
                                                "dodgeText", "critText",   "agilityText"};

} // namespace

// The experience is in the record by now, where the bar reads it.
UpgradeLayer::UpgradeLayer(Amount /*exp*/, Handle<DCombatManagerNode> battle, bool doubledExp)
    : LayerObj(kBackdrop), combatManager_(std::move(battle)), doubledExp_(doubledExp) {}

// A stored 1250 is shown as 12.5%; dividing by a whole 100 would lose the half.
std::string UpgradeLayer::shownValue(std::size_t stat, int value) {
    return stat == kCritRow ? fmt::format("{}%", value / 100.0) : std::to_string(value);
}

// With a threshold of 700 a segment is worth 100, so 250 fills 2, and 900 is held at 7. A
// threshold of 0 or less fills the bar instead of dividing by zero.
int UpgradeLayer::filledSegments(Amount exp, Amount maxExp) {
    const double segment = double(maxExp) / kSegments;
    return segment <= 0 ? kSegments : std::min(kSegments, int(double(exp) / segment));
}

UpgradeLayer::Figures UpgradeLayer::read() {
    const PlayerData& hero = player();
    const Stats stats = hero.stats();
    return {hero.getLevel(), stats.attack, stats.defence, stats.speed, stats.dodge, stats.crit, stats.agile};
}

void UpgradeLayer::onCreate() {
    layout_ = loadLayout("resources/csb/UpgradeLayer.csb");
    layout_->setAnchor({0.5f, 0.5f});
    layout_->setPosition(screenCentre());
    layout_->setScale(0.1f);
    layout_->run(act::sequence({act::scaleTo(0.5s, 1), act::call([this] {
                                    createButton();
                                    effect();
                                })}));
    initialize();
    playSound(KSOUND::UPGRADE);
    placeHero(*layout_->require("hero"), "shengji", 2);
    shieldTouches();
}

void UpgradeLayer::initialize() {
    // The old figures have to be read before `upgrade()` changes the record. `createExp` comes
    // last, so the bar is measured against the new level's threshold.
    old_ = read();
    player().upgrade();
    current_ = read();
    for (std::size_t row = 0; row < kRows.size(); ++row)
        sortAttribute(row, shownValue(row, old_[row]) != shownValue(row, current_[row]));
    createExp();
}

void UpgradeLayer::sortAttribute(std::size_t row, bool changed) {
    const auto before = layout_->require<Label>(kRows[row]);
    const auto after = layout_->require<Label>(std::string(kRows[row]) + "_upgrade");
    before->setText(shownValue(row, old_[row]));
    after->setVisible(changed);
    if (!changed)
        return;
    // Measured after the old value's text is set, since its width decides where the arrow and the
    // new value go.
    const Rect bounds = before->boundsInParent();
    const auto arrow = before->parent()->add<Sprite>("UI_upgrade_bg2.png");
    arrow->setPosition({bounds.right() + kArrowGap + arrow->contentSize().width / 2, bounds.centre().y});
    after->setText(shownValue(row, current_[row]));
    after->setAnchor({0, 0.5f});
    after->setPosition({arrow->boundsInParent().right() + kArrowGap, bounds.centre().y});
}

void UpgradeLayer::createExp() {
    const PlayerData& hero = player();
    const int filled = filledSegments(hero.getExp(), hero.getMaxExp());
    const auto frame = layout_->require("expFrame");
    const Rect bounds = frame->boundsInParent();
    for (int segment = 0; segment < kSegments; ++segment) {
        const auto sprite =
            frame->parent()->add<Sprite>(segment < filled ? "UI_upgrade_bg4.png" : "UI_upgrade_bg3.png");
        sprite->setName("expSegment");
        // From a frame whose right edge is at 200, the segments stand at 219, 239 and so on to
        // 339.
        sprite->setPosition({bounds.right() + kArrowGap + kSegmentGap * float(segment) + 9, bounds.centre().y});
    }
}

void UpgradeLayer::effect() {
    // Each turn of 80 is undone by the next, so the ornaments swing without drifting.
    for (const char* name : {"UI_upgrade_bg6_3", "UI_upgrade_bg7_6"})
        layout_->require(name)->run(act::forever(act::sequence({act::rotateBy(2s, 80), act::rotateBy(2s, -80)})));
}

void UpgradeLayer::createButton() {
    onResultButton(*layout_->require<Button>("back_button"), [this] {
        // The next page is added first, because `parent()` is of no use once this one has been
        // removed.
        parent()->addChild(create<WinLayer>(combatManager_, doubledExp_), kResultZ);
        removeFromParent();
    });
}

} // namespace tarnvale
