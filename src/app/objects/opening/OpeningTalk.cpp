/*
 * Plays the opening conversation part by part, as spoken lines or as an emote in a bubble beside
 * the speaker's figure. showPart stages the part that lineCount_ points at; its lines reveal one
 * after another, each finish event starting the next, and stop then advances lineCount_ and shows
 * the following part after a pause. A part with the name panel halts there until acceptName
 * resumes it. When the parts run out, the hub opens.
 */
#include "app/objects/opening/OpeningTalk.h"

#include "app/common/Figures.h"
#include "app/common/Screens.h"
#include "app/common/StringObject.h"
#include "app/common/WidgetEventObj.h"

namespace tarnvale {
namespace {

constexpr float kLineWidth = 312;
constexpr float kFastReveal = 2000;
constexpr Seconds kPause = 1.5s;
constexpr float kEmoteDrop = 100;
constexpr float kRoomForNameEntry = 55;
constexpr float kShake = 20;
constexpr float kGroundShare = 0.3f; ///< Of the height of the screen's middle.
constexpr int kMiddlePercent = 50;
constexpr int kColdSweatEmote = 4;
constexpr std::size_t kUnitIdLength = 5;

float placeOf(int percent) {
    return visibleSize().width * float(percent) / 100;
}

/// 1 for a bubble that opens to the right of its speaker, -1 for one to the left.
float sideOf(int percent) {
    return percent <= kMiddlePercent ? 1 : -1;
}

} // namespace

void OpeningTalk::onCreate() {
    const auto layout = add<Layout>("resources/csb/LoginTalkLayer.csb");
    layout->play(0, layout->lastFrame(), Layout::Repeat::Loop);
    mainNode_ = layout->require("MainNode");
    bk_ = mainNode_->require<Sprite>("bk");
    talkBk_ = mainNode_->require<Sprite>("talkBk");
    talkIconOriY_ = talkBk_->position().y;
    expressIcon_ = talkBk_->add<Sprite>();
    nameEntry_.emplace(*layout, [this](const std::string& name) { acceptName(name); });

    using WidgetEventObj::registerSingleEvent;
    registerSingleEvent(*layout->require("speedSprite"), {.endCall = [this](const Touch&) { setSpeed(); }});
    registerSingleEvent(*this, {.ScaleState = false, .endCall = [this](const Touch&) { skip(); }});
    registerSingleEvent(*talkBk_, {.ScaleState = false});

    strList();
    showPart();
}

// Flattens the script to one speech for each part, even one left with no lines, so that row
// lineCount_ of talkList_ is the same part that getIndex finds in script_. It runs again once the
// name is known, to put it into the texts and wrap them anew.
void OpeningTalk::strList() {
    std::vector<Speech> speeches;
    textSumNum_.clear();
    for (const LoginTalkEntry& entry : script_) {
        for (const LoginTalkPart& part : entry.changePart) {
            auto lines = StringObject::ConvertStrToList({withName(part.descript, insertStr_), fontSize_, kLineWidth});
            std::erase(lines, "");
            speeches.push_back({entry.monsterId, std::move(lines)});
        }
        textSumNum_.push_back(entry.changePart.size());
    }
    talkList_ = Table(std::move(speeches));
}

// Turns the running count of parts into an entry and a part within it, both from 1. With entries
// of 2 and 3 parts, a lineCount_ of 4 gives entry 2, part 2. Past the last part it names an entry
// that does not exist, so isOver has to be asked before the row is read.
OpeningTalk::Index OpeningTalk::getIndex() const {
    Index index{.entry = 1, .part = lineCount_};
    for (const int parts : textSumNum_) {
        if (index.part <= parts)
            break;
        index = {index.entry + 1, index.part - parts};
    }
    return index;
}

const LoginTalkPart& OpeningTalk::runningPart() const {
    const Index index = getIndex();
    return script_.row(index.entry).changePart.row(index.part);
}

void OpeningTalk::showPart() {
    const LoginTalkPart& part = runningPart();
    expressIcon_->setVisible(part.expressId != 0);
    if (part.expressId != 0)
        expressHandle(part);
    else
        talkHandle(part);
}

void OpeningTalk::talkHandle(const LoginTalkPart& part) {
    talkBk_->setPicture("talkIcon.png");
    // Undoes the drop that an emote before it may have left. Both kinds of part set the height
    // from talkIconOriY_, so emotes in a row do not sink further.
    talkBk_->setY(talkIconOriY_);
    stagePart(part);
    insertText(part.popEdit ? kRoomForNameEntry : 0);
    startNextLine();
}

void OpeningTalk::expressHandle(const LoginTalkPart& part) {
    talkBk_->setPicture("story_eIcon.png");
    talkBk_->setY(talkIconOriY_ - kEmoteDrop);
    stagePart(part);

    expressIcon_->setPicture(fmt::format("story_express{}.png", part.expressId));
    expressIcon_->setFlippedX(part.expressId == kColdSweatEmote);
    const float awayFromTail = sideOf(part.percent) * expressIcon_->contentSize().width / 8;
    expressIcon_->setPosition(talkBk_->contentSize().centre() + Vec2{awayFromTail, 0});
    expressIcon_->setScale(0.5f);
    expressIcon_->run(act::scaleTo(0.25s, 1, Ease::BackOut));
    // An emote has no lines to wait for, so the pause before the next part starts at once and is
    // the time it stays up.
    stop();
}

// The caller sets the bubble's picture first, because flipX places the bubble by its width.
void OpeningTalk::stagePart(const LoginTalkPart& part) {
    flipX(part.percent);
    createSpine(talkList_.row(lineCount_).monsterId, part.percent);
    if (part.changeBk)
        bk_->setPicture(*part.changeBk + ".png");
    // The two moves cancel out, leaving mainNode_ where it was.
    if (part.shakeScreen)
        mainNode_->run(act::sequence({act::moveBy(0.06s, {-kShake, 0}), act::moveBy(0.06s, {kShake, 0})}));
    if (part.audioId)
        playSound(fmt::format("music/{}.mp3", *part.audioId));
    findEdit(part);
}

void OpeningTalk::flipX(int percent) {
    talkBk_->setFlippedX(sideOf(percent) < 0);
    // Shifts the bubble by half its width so that its near edge meets the speaker: on a width of
    // 1000 with a bubble of 400, a speaker at 30 percent puts it at 300 + 200 = 500.
    talkBk_->setX(placeOf(percent) + sideOf(percent) * talkBk_->contentSize().width / 2);
}

// A speaker's figure is made once and kept; later parts with the same id leave it where it first
// stood, whatever their percent. If no figure can be made, the part still plays without one.
void OpeningTalk::createSpine(const std::string& monsterId, int percent) {
    if (spineModle.contains(monsterId))
        return;
    auto figure = spineCreateFunc(monsterId.substr(0, kUnitIdLength));
    if (!figure)
        return;
    figure->setPosition({placeOf(percent), kGroundShare * screenCentre().y});
    figure->setAnimation("wait", {.loop = true});
    figure->addChild(create<Sprite>("loginTalk_shadow.png"), -1);
    if (percent >= kMiddlePercent)
        figure->setScale({-1, 1});
    // The suffix is not part of the shortened id used for loading, so a shadow has the same figure
    // in black. The full id is the key, which lets both stand on the stage together.
    if (monsterId.ends_with("_Shadow"))
        figure->setColor(kBlack);
    spineModle[monsterId] = mainNode_->addChild(std::move(figure));
}

void OpeningTalk::findEdit(const LoginTalkPart& part) {
    isEditPop_ = part.popEdit;
    if (part.popEdit)
        nameEntry_->open();
    else
        nameEntry_->close();
}

// The block is centred by its first line, which is as wide as any.
void OpeningTalk::insertText(float raise) {
    for (const std::string& line : talkList_.row(lineCount_).lines) {
        const auto label = textList_.emplace_back(talkBk_->add<ClipTextObj>(line, fontSize_));
        label->addObserver(this);
        if (speedUpNum_)
            label->SetSpeed(*speedUpNum_);
    }
    smallLineCount_ = 0;
    if (textList_.empty())
        return;

    const Size first = textList_.front()->contentSize();
    Vec2 corner =
        talkBk_->contentSize().centre() + Vec2{-first.width / 2, raise + first.height * float(textList_.size()) / 2};
    for (const auto& label : textList_) {
        corner.y -= first.height;
        label->setPosition(corner);
    }
}

void OpeningTalk::ListenEvent(Observer id, const std::any&) {
    if (id == Observer::clipText_finish)
        startNextLine();
}

void OpeningTalk::startNextLine() {
    if (smallLineCount_ < std::ssize(textList_))
        textList_[smallLineCount_++]->Start();
    else
        stop();
}

// Ends the current part. While the pause runs, stopFlag_ turns away further calls, which would
// otherwise advance lineCount_ twice and pass over a part.
void OpeningTalk::stop() {
    if (stopFlag_)
        return;
    // On a part with the name panel the first call only enables OK and clears the flag. The part
    // really ends with the second call, from acceptName.
    if (std::exchange(isEditPop_, false))
        return nameEntry_->editHandle();

    stopFlag_ = true;
    ++lineCount_;
    // A skip shortens one pause, as its flag is cleared here; accelerate_ shortens all that
    // follow.
    const bool hurried = std::exchange(skip_, false) || accelerate_;
    after(hurried ? 0s : kPause, [this] {
        for (const auto& label : std::exchange(textList_, {}))
            label->removeFromParent();
        stopFlag_ = false;
        if (isOver())
            goToHub();
        else
            showPart();
    });
}

// Reaches the labels already on show, and through speedUpNum_ the ones that insertText makes
// later.
void OpeningTalk::setSpeed() {
    accelerate_ = true;
    speedUpNum_ = kFastReveal;
    for (const auto& label : textList_)
        label->SetSpeed(kFastReveal);
}

// isOver is tested first because runningPart needs a valid part. The naming part cannot be
// skipped, so the talk does not go on without a name.
void OpeningTalk::skip() {
    if (isOver() || runningPart().popEdit)
        return;
    skip_ = true;
    stop();
}

void OpeningTalk::acceptName(const std::string& name) {
    insertStr_ = name;
    db().createPlayerData(name, "ss");
    // The texts are rebuilt before stop moves on, so the next part is already read with the name
    // in it. lineCount_ keeps its meaning, since the number of parts is unchanged.
    strList();
    stop();
}

} // namespace tarnvale
