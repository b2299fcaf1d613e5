#include "native/battle/view/UnitView.h"

#include "native/battle/model/Roster.h"
#include "native/battle/view/Projection.h"

#include <algorithm>
#include <array>
#include <utility>

namespace tarnvale::battle {
namespace {

using namespace engine;

// How large figures are drawn: a boss towers, and nobody on the hero's side outshines him.
constexpr float kUsualSize = 0.94f;
constexpr float kCompanionSize = 0.85f;
constexpr float kBossSize = 1.1f;
constexpr float kTroopBossSize = 1.5f;
/// The stature that the effects' heights are written for.
constexpr float kUsualStature = 200;
constexpr float kFadeOut = 0.5f;
constexpr float kFleeing = 260; ///< how fast an enemy who withdraws runs off

constexpr Color kFriendly = Color::hex(0x58d070);
constexpr Color kHostile = Color::hex(0xf05040);
constexpr Color kPrecious = Color::hex(0xffcf48);
constexpr Color kFrost = Color::hex(0xa8dcff);
constexpr Color kGrim = Color::hex(0xe2c6d0);
constexpr Color kFlushed = Color::hex(0xffb8a8);

constexpr float kShadowWidth = 2.5f; ///< in the unit's radii
constexpr float kShadowFading = 500;
constexpr float kBarClearance = 10;
constexpr float kShortBar = 48;
constexpr float kLongBar = 76;
/// Where the flag's staff stands in its picture: behind the head, over the bone of the back that carries it.
constexpr Vec2 kStaffFoot{58.f / 72, 3.f / 100};
/// Of the bones that the figures' rigs give their backs, the first a figure has carries the staff.
constexpr std::array<std::string_view, 4> kBacks{"cape", "body", "hips", "root"};
constexpr float kStaffBelowTop = 28;
constexpr float kFlagLean = -10; ///< backwards, in degrees

float sizeOf(const Unit& unit) {
    switch (unit.role) {
    case Role::Boss: return unit.style().family == Family::None ? kBossSize : kTroopBossSize;
    case Role::General:
    case Role::Ward: return kCompanionSize;
    default: return kUsualSize;
    }
}

Color colorOf(const Unit& unit) {
    if (unit.role == Role::Hero || unit.role == Role::Ward)
        return kPrecious;
    return unit.side == Side::Friend ? kFriendly : kHostile;
}

Color tintOf(const Unit& unit) {
    if (unit.statuses.has(Status::Frozen))
        return kFrost;
    if (unit.enraged)
        return kFlushed;
    return unit.side == Side::Enemy && unit.role == Role::Soldier ? kGrim : kWhite;
}

} // namespace

UnitView::UnitView(const Unit& unit, std::string_view skeleton, Scenery& scenery)
    : unit_(unit),
      scenery_(scenery),
      size_(sizeOf(unit)),
      body_(add<Node>()),
      figure_(body_->add<Figure>(skeleton, unit)),
      shadow_(scenery.ground().add<Sprite>(kShadow)) {
    setName(unit.fighter->id);
    scenery.preload(*unit.fighter);
    figure_->setAnimation("wait", {.loop = true});
    stature_ = std::min(figure_->bounds().top(), 1.2f * kUsualStature) * size_;
    // Both armies field the same troops, so rings, bars, a tint and the banner on the back tell them apart.
    shadow_->setColor(colorOf(unit));
    // The hero's and a boss's life are on the screen's own bars. The others' lie over all the figures, where the
    // bars of a crowd are drawn together.
    if (unit.role != Role::Hero && unit.role != Role::Boss)
        bar_ = scenery.signs().add<LifeBar>(unit.role == Role::Soldier ? kShortBar : kLongBar, colorOf(unit));
    // In a crowd the troops of the player's side are known by the banner on their backs.
    const auto back =
        std::ranges::find_if(kBacks, [&](std::string_view bone) { return figure_->data().findBone(bone).has_value(); });
    if (unit.side == Side::Friend && unit.role == Role::Soldier && back != kBacks.end()) {
        back_ = *back;
        // On the ground's layer with the shadows, from the same sheet: behind every figure, and drawn together.
        flag_ = scenery.ground().add<Sprite>(kAllyFlag);
        flag_->setName(unit.fighter->id);
        flag_->setAnchor(kStaffFoot);
    }
}

void UnitView::follow(float blend, bool cheering) {
    Place place = between(unit_.before, unit_.place, blend);
    int facing = unit_.facing;
    if (unit_.withdrawn && unit_.side == Side::Enemy) {
        facing = 1;
        place.x += kFleeing * (Roster::kWithdrawal - unit_.fading);
    }
    setPosition(pointOf(place));
    if (const int order = orderOf(place); order != z())
        setZ(order);
    setOpacity(int(255 * presence()));
    body_->setScale({float(facing) * size_, size_});
    figure_->follow(cheering && unit_.side == Side::Friend);
    figure_->setColor(tintOf(unit_));
    if (flag_) {
        const Vec2 staff{figure_->boneTransform(back_).origin.x, stature_ / size_ - kStaffBelowTop};
        flag_->setPosition(position() + Vec2{float(facing) * staff.x, staff.y} * size_);
        flag_->setScale({float(facing) * size_, size_});
        flag_->setRotation(float(facing) * kFlagLean);
        flag_->setOpacity(opacity());
        flag_->setVisible(unit_.alive() && isVisible());
    }

    const float nearness = std::max(1 - place.height / kShadowFading, 0.3f);
    shadow_->setPosition(footOf(place));
    shadow_->setScale(nearness * kShadowWidth * unit_.radius / shadow_->contentSize().width);
    shadow_->setOpacity(int(255 * nearness * presence()));
    if (bar_) {
        bar_->setPosition(position() + Vec2(0, stature_ + kBarClearance));
        bar_->setOpacity(opacity());
        bar_->setShare(unit_.lifeShare());
        bar_->setVisible(unit_.alive() && isVisible());
    }
    if (warning_ && !unit_.alive())
        std::exchange(warning_, nullptr)->removeFromParent();
    showMove();
    showStatuses();
}

void UnitView::setShown(bool shown) {
    setVisible(shown);
    shadow_->setVisible(shown);
    if (flag_)
        flag_->setVisible(shown && unit_.alive());
    if (bar_)
        bar_->setVisible(shown && unit_.alive());
}

void UnitView::onExit() {
    if (shadow_)
        shadow_->removeFromParent();
    if (flag_)
        flag_->removeFromParent();
    if (bar_)
        bar_->removeFromParent();
}

void UnitView::showMove() {
    const Performance& performance = unit_.performance;
    if (moveEffect_ && performance.aborted == performance_)
        moveEffect_->removeFromParent();
    if (moveEffect_ && moveEffectKeepsTime_ && performance.serial == performance_)
        moveEffect_->setTimeScale(figure_->rate());
    if (!unit_.performing() || performance.serial == performance_)
        return;

    performance_ = performance.serial;
    moveEffect_ = nullptr;
    const Move& move = *performance.move;
    if (move.effect.empty() || !scenery_.isOnScreen(position()))
        return;
    const EffectRow& row = scenery_.looks().effect(move.effect);
    moveEffect_ = scenery_.attach(*body_, row, Effect::Life::Once, 1, move.size);
    // An effect that was drawn for this very animation is bent in time along with it.
    moveEffectKeepsTime_ = row.animation == move.animation;
    if (moveEffectKeepsTime_)
        moveEffect_->setTimeScale(figure_->rate());
}

void UnitView::showStatuses() {
    const Looks& looks = scenery_.looks();
    for (int index = 0; index < kStatusCount; ++index)
        if (const bool wanted = unit_.statuses.has(Status(index)); wanted != bool(statusSigns_[index]))
            showSign(statusSigns_[index], wanted, looks.effect(Status(index)));
    if (const bool wanted = unit_.enraged && unit_.alive(); wanted != bool(rageSign_))
        showSign(rageSign_, wanted, looks.effect("enraged"));
}

void UnitView::showSign(Handle<Effect>& sign, bool wanted, const EffectRow& row) {
    if (!wanted)
        return std::exchange(sign, nullptr)->removeFromParent();
    const float size = stature_ / kUsualStature;
    sign = scenery_.attach(*this, row, Effect::Life::Loop, 1, size);
    sign->setY(row.height * size);
}

float UnitView::size() const {
    return stature_ / kUsualStature;
}

float UnitView::presence() const {
    return unit_.alive() || unit_.role == Role::Hero ? 1 : std::min(unit_.fading / kFadeOut, 1.f);
}

} // namespace tarnvale::battle
