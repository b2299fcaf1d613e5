/*
 * Types a general's speeches into a bubble, one line at a time. showNextSpeech lays out a whole
 * speech and queues its lines; typeNextLine starts the front one, and the event each line sends on
 * finishing starts the next. An empty queue means the speech is done, and after a pause the next
 * one follows.
 */
#include "app/layers/hub/ForageTalkLayer.h"

#include "app/common/StringObject.h"
#include "engine/system/Utf8.h"

namespace tarnvale {
namespace {

constexpr float kFontSize = 26;
constexpr float kLineWidth = 230;
/// The tail takes up the bottom of the bubble's picture.
constexpr float kTextLift = 12;

/// The lines of a speech. A stop that would open a line hangs at the end of the one before.
std::vector<std::string> linesOf(const std::string& talk) {
    constexpr std::u32string_view kStops = U"，。！？、；：";
    std::vector<std::string> lines;
    for (std::string line : StringObject::ConvertStrToList({talk, kFontSize, kLineWidth})) {
        // Decoded first because these stops take several bytes each in UTF-8. Only one stop is
        // moved up, and a line that held nothing else is dropped below.
        const std::u32string characters = utf8::decode(line);
        if (!lines.empty() && !characters.empty() && kStops.find(characters.front()) != std::u32string_view::npos) {
            lines.back() += utf8::encode(characters.substr(0, 1));
            line = utf8::encode(characters.substr(1));
        }
        if (lines.empty() || !line.empty())
            lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace

void ForageTalkLayer::onCreate() {
    if (params_.talkList.empty() || params_.talkList.front().monsterId.empty())
        return;
    bubble_ = add<Sprite>("story_mainTalk.png");
    showNextSpeech();
}

void ForageTalkLayer::showNextSpeech() {
    if (spoken_ == params_.talkList.size()) {
        removeFromParent();
        return;
    }
    const GeneralTalk& speech = params_.talkList[spoken_++];
    const Size bubble = bubble_->contentSize();
    bubble_->removeAllChildren();
    bubble_->setPosition({visibleSize().width * float(speech.manPercent), screenCentre().y + bubble.height / 2});

    const std::vector<std::string> lines = linesOf(speech.talk);
    const Size first = Label(lines.front(), {.fontSize = kFontSize}).textSize();
    Vec2 corner = bubble.centre() + Vec2{-first.width / 2, kTextLift + float(lines.size()) * first.height / 2};
    for (const std::string& text : lines) {
        corner.y -= first.height;
        const auto line = bubble_->add<ClipTextObj>(text, kFontSize);
        line->setPosition(corner);
        line->SetSpeed(params_.boardSpeed);
        line->addObserver(this);
        untyped_.push_back(line);
    }
    typeNextLine();
}

void ForageTalkLayer::ListenEvent(Observer id, const std::any&) {
    if (id == Observer::clipText_finish)
        typeNextLine();
}

void ForageTalkLayer::typeNextLine() {
    if (untyped_.empty()) {
        after(params_.gapTime, [this] { showNextSpeech(); });
        return;
    }
    // The line is started before it leaves the queue; the rest wait for its finish event.
    untyped_.front()->Start();
    untyped_.pop_front();
}

} // namespace tarnvale
