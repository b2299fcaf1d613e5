/*
 * Swaps the general's figure and either posts it at once or walks it in. Both ways end in
 * takePost, which adds the tap area and lets showHunger choose the pose. famousLayer_ is null
 * until then, so showHunger does nothing during a walk.
 */
#include "app/objects/hub/HubGeneral.h"

#include "app/common/Figures.h"
#include "app/common/ListenerUtil.h"
#include "engine/action/Actions.h"

namespace tarnvale {
namespace {

constexpr float kScale = 5.f / 6;
constexpr float kOffScreenMargin = 100;
constexpr Seconds kWalkTime = 2s;
/// He falls forward.
constexpr float kLyingShadowX = 90;

constexpr Size kTapSize{168, 266};
// From his feet to the tap area's bottom left corner.
constexpr Vec2 kStandingTapOffset{-84, 0};
// With a width of 168 the area spans -84 to 84 around his feet when he stands, and -190 to -22
// when he lies.
constexpr Vec2 kLyingTapOffset{-190, 0};

} // namespace

void HubGeneral::stand(std::string_view id) {
    if (replaceFigure(id))
        takePost();
}

// Without a figure for the id the post is left empty and onArrival never runs.
void HubGeneral::walkIn(std::string_view id, std::function<void()> onArrival) {
    if (!replaceFigure(id))
        return;
    famousMan_->setPosition({visibleSize().width + kOffScreenMargin, post_.y});
    famousMan_->setAnimation("walk", {.loop = true});
    famousMan_->run(act::sequence(
        {act::moveTo(kWalkTime, post_), act::call([this] { takePost(); }), act::call(std::move(onArrival))}));
}

void HubGeneral::dismiss() {
    removeAllChildren();
    famousMan_ = nullptr;
    famousLayer_ = nullptr;
}

void HubGeneral::showHunger() {
    if (!famousLayer_)
        return;
    const bool fed = player().getProvender() > 0;
    famousMan_->setAnimation(fed ? "wait" : "die", {.loop = fed});
    shadow_->setX(fed ? 0 : kLyingShadowX);
    famousLayer_->setPosition(post_ + (fed ? kStandingTapOffset : kLyingTapOffset));
}

bool HubGeneral::replaceFigure(std::string_view id) {
    dismiss();
    auto figure = spineCreateFunc(id);
    if (!figure)
        return false;
    famousMan_ = addChild(std::move(figure));
    famousMan_->setName("famousMan_");
    shadow_ = famousMan_->addChild(create<Sprite>("hub_shadow.png"), -1);
    // The negative x scale mirrors him and his child shadow, so a shadow x of 90 falls 75 to the
    // left of his feet.
    famousMan_->setScale({-kScale, kScale});
    return true;
}

void HubGeneral::takePost() {
    famousMan_->setPosition(post_);
    famousLayer_ = add<Node>();
    famousLayer_->setName("famousLayer_");
    famousLayer_->setContentSize(kTapSize);
    onTap(famousLayer_, kNoPress, onTapped_);
    showHunger();
}

} // namespace tarnvale
