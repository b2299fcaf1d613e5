/*
 * Plays a duel stage's intro and then sets the fight going. Entering builds two scrolling grounds,
 * the two faces and the "VS" figure, whose finished animation starts a short wait before `end`.
 * The boss is picked on construction, so `boss` answers before the layer is shown.
 */
#include "app/layers/battle/AngerLayer.h"

#include "app/common/Figures.h"
#include "app/layers/battle/ChallengeLayer.h"
#include "app/layers/battle/DuelRules.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"

namespace tarnvale {

namespace {

constexpr Color kDusk{46, 18, 58};
constexpr std::string_view kSheet = "resources/UI/diaryLevels/diaryBoss.plist";
constexpr std::string_view kGround = "resources/comic/anger_bg.png";
constexpr std::string_view kHeroFace = "resources/boss/hero_hero.png";
constexpr float kGroundScale = 2.5f;
// In widths of the unscaled picture, as is the check in `scroll`.
constexpr float kWrapAt = -1.2f;
constexpr float kEntryMargin = 50;
constexpr float kFaceOffset = 350;
constexpr Seconds kEntryTime{0.3};
constexpr int kVsZ = 10;

} // namespace

AngerLayer::AngerLayer(ChallengeLayer* callMenu, int index)
    : LayerObj(kDusk.withAlpha(kOpacity)),
      callMenu_(callMenu),
      index_(index),
      boss_(duel::bossPortrait(duel::portraitIndex(index, dice()))) {}

// The sheet's picture lies beside its plist under the same name. The boss's face is left out
// because it is drawn by dice for each layer.
std::vector<std::string> AngerLayer::picturesAhead() {
    return {std::filesystem::path(kSheet).replace_extension(".png").string(), std::string(kGround),
            std::string(kHeroFace)};
}

void AngerLayer::onEnter() {
    LayerObj::onEnter();
    // A node can enter more than once; the content is built the first time only.
    if (built_)
        return;
    built_ = true;
    shieldTouches();
    SpriteFrameCache::current().addSheet(kSheet);
    createBackground();
    createFaces();
    const auto vs = addChild(createFigure(kFigure), kVsZ);
    vs->setPosition(screenCentre());
    vs->setAnimation("vs", {.onComplete = [this] { after(kAfterVs, [this] { end(); }); }});
}

void AngerLayer::onExit() {
    scroll_.cancel();
    SpriteFrameCache::current().removeSheet(kSheet);
    LayerObj::onExit();
}

void AngerLayer::createBackground() {
    const float y = screenCentre().y;
    for (std::size_t i = 0; i < grounds_.size(); ++i) {
        const auto ground = add<Sprite>(kGround);
        groundWidth_ = ground->contentSize().width;
        // The second piece is mirrored, so that the same edge of the picture meets itself at the
        // seam.
        ground->setScale({i == 0 ? kGroundScale : -kGroundScale, kGroundScale});
        ground->setPosition({float(i) * kGroundScale * groundWidth_, y});
        grounds_[i] = ground;
    }
    scroll_ = every(kScrollStep, [this] { scroll(); });
}

void AngerLayer::scroll() {
    for (const auto& ground : grounds_)
        ground->setPosition(ground->position() - Vec2{kScrollDistance, 0});
    for (std::size_t i = 0; i < grounds_.size(); ++i) {
        Node& ground = *grounds_[i];
        const Node& other = *grounds_[1 - i];
        // With a picture 1000 wide, the pieces start at 0 and 2500. After 50 steps of 24 they are
        // at -1200 and 1300, and the first moves to 1300 + 2500 - 24 = 3776, overlapping the other
        // by 24.
        if (ground.position().x <= kWrapAt * groundWidth_)
            ground.setPosition(
                {other.position().x + kGroundScale * groundWidth_ - kScrollDistance, ground.position().y});
    }
}

void AngerLayer::createFaces() {
    const Vec2 centre = screenCentre();
    const auto enter = [&](std::string_view picture, float scale, float fromX, float toX) {
        const auto face = add<Sprite>(picture);
        face->setScale(scale);
        face->setPosition({fromX, centre.y});
        face->setOpacity(0);
        face->run(act::spawn({act::fadeIn(kEntryTime), act::moveTo(kEntryTime, {toX, centre.y})}));
    };
    enter(kHeroFace, 0.5f, -kEntryMargin, centre.x - kFaceOffset);
    enter(boss_ + ".png", 1.1f, visibleSize().width + kEntryMargin, centre.x + kFaceOffset);
}

void AngerLayer::end() {
    // Resumes the fight's node directly; `ChallengeLayer::resumeCombat` would also clear the pause
    // flag and resume the heads-up layer.
    if (callMenu_ && callMenu_->combatManager_)
        callMenu_->combatManager_->resumeCombat();
    removeFromParent();
}

} // namespace tarnvale
