/*
 * Runs a dialogue page in exchange with the roller it creates, each observing the other. The
 * roller announces a line number, and the page answers by showing the phone or the stage, placing
 * the speaker's figure and bubble, and sending back the screen point where the text or the emote
 * belongs. A `delStory` event, or a table without lines, ends the page.
 */
#include "app/layers/battle/StoryLayer.h"

#include "app/common/Figures.h"
#include "app/common/WidgetEventObj.h"
#include "app/configs/GameTables.h"

namespace tarnvale {
namespace {

constexpr float kEmoteDrop = 100;
constexpr float kGroundShare = 0.3f; ///< Of the height of the screen's middle.
constexpr float kMiddle = 50;
constexpr PressScale kAcceleratePress = 1.1f;
/// Dims the battle behind the speakers, so that they stand apart from the fighters on the same ground.
constexpr Color kShade{0, 0, 0, 110};

// A cue with no entry gives an empty table, which `onCreate` turns into an early end of the page.
Table<StoryLine> linesOf(const StoryCue& cue) {
    const Table<StoryLine>* lines = tables().GameConfig_Story.find(cue.taskId, cue.phase);
    return lines ? *lines : Table<StoryLine>();
}

float placeOf(float percent) {
    return visibleSize().width * percent / 100;
}

} // namespace

StoryLayer::StoryLayer(const StoryCue& cue) : StoryLayer(cue, linesOf(cue)) {}

StoryLayer::StoryLayer(StoryCue cue, Table<StoryLine> lines)
    : LayerObj(kShade), cue_(std::move(cue)), lines_(std::move(lines)) {}

// A page without lines would stand over the battle for ever. It goes on its first frame instead, when whoever opened
// it is listening.
void StoryLayer::onCreate() {
    // Must come first: it creates `roller_` and ties both observer links, which `End()` below
    // relies on.
    initNode();
    if (lines_.size() == 0)
        after(0s, [this] { DeleteMe(); });
    else
        roller_->End();
}

void StoryLayer::initNode() {
    const auto layout = loadLayout("resources/csb/StoryLayer.csb");
    mainNode_ = layout->require("mainNode");
    iphoneNode_ = layout->require("iphoneNode");
    talkIcon_ = mainNode_->require<Sprite>("talkIcon");
    // Kept because each speaker moves the bubble; heights are measured from here, so an emote's
    // drop does not add up from line to line.
    talkIconOri_ = talkIcon_->position();

    roller_ = add<RollTextController>(cue_, lines_);
    roller_->setPosition(talkIconOri_);
    roller_->addObserver(this);
    addObserver(roller_);

    WidgetEventObj::registerSingleEvent(*this, {.ScaleState = false});
    onTap(layout->require("accelerate"), kAcceleratePress, [this] {
        sendEvent(Observer::storyAccelerate, StorySpeed{kFastSpeed, 0});
    });
}

void StoryLayer::ListenEvent(Observer id, const std::any& payload) {
    // The payload must hold exactly an int, since `std::any_cast` throws on any other type.
    if (id == Observer::convertStory)
        freshAll(std::any_cast<int>(payload));
    else if (id == Observer::delStory)
        DeleteMe();
}

void StoryLayer::freshAll(int lineNumber) {
    const StoryLine& line = lines_.row(lineNumber);
    seeIphone(line.isiPhone);
    if (line.isEmote()) {
        talkIcon_->setPicture("story_eIcon.png");
        createSpine(line);
        // Lowered only after `createSpine`, whose `changeDir` puts the bubble back at its original
        // height. The screen position is read last, so that it includes the drop.
        talkIcon_->setY(talkIconOri_.y - kEmoteDrop);
        sendEvent(Observer::story_icon, talkIcon_->screenPosition());
    } else if (line.isiPhone) {
        // The phone's text goes on its screen, which stands where the bubble starts, wherever the bubble has gone.
        sendEvent(Observer::story_changeIphonFinish, mainNode_->toScreen(talkIconOri_));
    } else {
        talkIcon_->setPicture("talkIcon.png");
        createSpine(line);
        sendEvent(Observer::story_changeIphonFinish, talkIcon_->screenPosition());
    }
}

void StoryLayer::seeIphone(bool phone) {
    // The figures' layer is made by the first `createSpine`, so a dialogue that opens on the phone
    // has none yet.
    if (spineLayer_)
        spineLayer_->setVisible(!phone);
    mainNode_->setVisible(!phone);
    iphoneNode_->setVisible(phone);
}

void StoryLayer::createSpine(const StoryLine& line) {
    if (!spines_.contains(line.npcId)) {
        if (!spineLayer_)
            spineLayer_ = add<Node>();
        Handle<Node> placed;
        if (auto figure = spineCreateFunc(line.figureId())) {
            figure->setPosition({placeOf(line.percent), kGroundShare * screenCentre().y});
            figure->setAnimation("wait", {.loop = true});
            if (line.isSilhouette())
                figure->setColor(kBlack);
            if (line.percent >= kMiddle)
                figure->setScale({-1, 1});
            placed = spineLayer_->addChild(std::move(figure));
            if (line.isHero()) {
                // Set before the callback runs, so that a callback which calls `whenTheHeroShows`
                // again is served at once.
                heroOnStage_ = true;
                if (heroShown_)
                    std::exchange(heroShown_, nullptr)();
            }
        }
        // An empty handle is stored too when no figure could be made, so later lines of that
        // speaker do not try again.
        spines_[line.npcId] = placed;
    }
    changeDir(line.percent);
}

// Only one callback waits at a time: a second call before the hero appears replaces the first.
void StoryLayer::whenTheHeroShows(std::function<void()> shown) {
    if (heroOnStage_)
        shown();
    else
        heroShown_ = std::move(shown);
}

// On a screen 960 wide with a bubble 200 wide, a speaker at 25 puts it at 240 + 100 = 340, and one
// at 75 flips it and puts it at 720 - 100 = 620.
void StoryLayer::changeDir(float percent) {
    const bool toTheLeft = percent > kMiddle;
    talkIcon_->setFlippedX(toTheLeft);
    const float half = talkIcon_->contentSize().width / 2;
    talkIcon_->setPosition({placeOf(percent) + (toTheLeft ? -half : half), talkIconOri_.y});
}

void StoryLayer::DeleteMe() {
    // Sent before the removal, while `cue_` and the page are still there to be read.
    sendEvent(Observer::endStory, cue_.taskId);
    removeFromParent();
}

} // namespace tarnvale
