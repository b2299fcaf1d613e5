/*
 * Turns from the last story page to the epilogue, then lets taps drive it through its stages. One
 * touch handler serves throughout: it steps through the texts, starts the reveal, and at the end
 * leaves for the hub. Flags and a text index hold the stage, and the reveal's timer sets the flag
 * that lets the final tap leave.
 */
#include "app/layers/diary/Diary6Layer.h"

#include "app/common/Screens.h"
#include "app/objects/diary/Typewriter.h"
#include "engine/scene/ClippingNode.h"

namespace tarnvale {
namespace {

constexpr const char* kEpilogue = "resources/csb/diary/diarycont/GKA066_3_e.csb";
constexpr const char* kFinalPicture = "resources/UI/diaryLevels/GKA066_ebg1.png";
constexpr const char* kCircle = "resources/UI/diaryLevels/GKA066_circle.png";
constexpr float kFirstScale = 0.2f;
constexpr float kScalePerTick = 0.1f;

} // namespace

void Diary6Layer::pageTurnAnim() {
    CommonUtil::pageNextAnim(*this, *halves_.right, [this] {
        // The epilogue is added before this layer removes itself, because params is read from this
        // layer.
        runningScene().add<Diary7Layer>("GKA066_e", params, 1);
        removeFromParent();
    });
}

Diary7Layer::Diary7Layer(std::string levelsId, const LevelRecord&, int) : levelsId(std::move(levelsId)) {}

void Diary7Layer::onCreate() {
    setZ(StoryReader::kZ);
    layout_ = add<Layout>(kEpilogue);
    layout_->setAnchor(kAnchorCentre);
    layout_->setPosition(screenCentre());
    textList = leafTexts(*layout_->require("map_bg"));
    for (const Handle<Label>& text : textList)
        text->setVisible(false);

    listen({.began = claimTouch, .ended = [this](const Touch&) {
                if (flag2)
                    goToHub();
                else
                    turnPage();
            }});
    textAnim(1);
}

void Diary7Layer::textAnim(int text) {
    flag = false;
    if (text > int(textList.size()))
        return;
    const Handle<Label>& label = textList[std::size_t(text - 1)];
    if (label->tag() == kSpokenTag)
        playSound(spokenLine(levelsId, 1, text));
    typeText(*label, label->text(), [this] { flag = true; });
}

// Once the last text has started, the next tap begins the reveal. While that runs, flag3 is
// already false and flag2 not yet true, so taps change nothing.
void Diary7Layer::turnPage() {
    const int next = diaryIndex + 1;
    if (next <= int(textList.size())) {
        if (flag) {
            diaryIndex = next;
            textAnim(next);
        }
        return;
    }
    if (flag3)
        reveal();
}

void Diary7Layer::reveal() {
    flag3 = false;
    loadOpaquePicture(kFinalPicture);
    const auto picture = add<Sprite>(kFinalPicture);
    picture->setPosition(screenCentre());

    auto circle = create<Sprite>(kCircle);
    const Handle<Sprite> stencil = circle.get();
    // Clipping keeps what lies outside the circle, so the copied page covers the picture except in
    // the hole.
    const auto hole = add<ClippingNode>(std::move(circle), ClippingNode::Keep::Outside);
    auto copy = create<Layout>(kEpilogue);
    copy->setAnchor(kAnchorCentre);
    copy->setPosition(screenCentre());
    const Vec2 centre = copy->require("map_bg/GKA066_epic1_2")->screenPosition();
    hole->addChild(std::move(copy));
    stencil->setPosition(hole->fromScreen(centre));
    stencil->setScale(kFirstScale);

    // The callback shares the handle so that it can cancel its own timer. Forty steps of 0.1 take
    // the scale from 0.2 to about 4.2 in some four seconds.
    auto timer = std::make_shared<Scheduled>();
    *timer = every(kRevealTick, [this, stencil, timer] {
        ++step;
        stencil->setScale(stencil->scale().x + kScalePerTick);
        if (step < kRevealTicks)
            return;
        flag2 = true;
        timer->cancel();
    });
}

} // namespace tarnvale
