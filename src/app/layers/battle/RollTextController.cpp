/*
 * Plays a dialogue as a loop of events. `nextLine` announces a line's number, the place of its
 * bubble, phone or icon comes back as an event, and the text is then typed piece by piece, each
 * finished piece starting the next. After the last piece a wait leads to `nextLine` again, until
 * the lines run out and `delStory` is sent. Lines count from 1, while `pieces_` is indexed from 0.
 */
#include "app/layers/battle/RollTextController.h"

#include "app/common/StringObject.h"

namespace tarnvale {
namespace {

constexpr int kMirroredEmote = 4;
constexpr float kMiddle = 50;
const Vec2 kPhoneShift{-10, -75};

} // namespace

RollTextController::RollTextController(StoryCue cue, Table<StoryLine> lines)
    : cue_(std::move(cue)), lines_(std::move(lines)) {
    for (const StoryLine& line : lines_) {
        StringObject::SplitParams split{.fontStr = line.talk, .fontSize = kFontSize};
        if (line.isiPhone)
            split.limitLen = kPhoneWidth;
        std::vector<std::string> pieces = StringObject::ConvertStrToList(split);
        std::erase(pieces, "");
        // Pushed even when no piece is left, so that line n stays at index n - 1.
        pieces_.push_back(std::move(pieces));
    }
}

void RollTextController::End() {
    if (current_ == 0)
        nextLine();
    else
        waitThenNext(line().limitTime);
}

void RollTextController::ListenEvent(Observer id, const std::any& payload) {
    switch (id) {
    case Observer::clipText_finish: return Start();
    case Observer::storyAccelerate:
        // The pointer form yields null for a payload of another type, which is then ignored; the
        // `Vec2` casts below throw instead.
        if (const auto* speed = std::any_cast<StorySpeed>(&payload))
            setSpeed(*speed);
        return;
    case Observer::story_changeIphonFinish: return InsertText(std::any_cast<Vec2>(payload));
    case Observer::story_icon: return EndIcon(std::any_cast<Vec2>(payload));
    default: return;
    }
}

void RollTextController::Start() {
    // `piece_` is the number, from 1, of the piece to start next. With two pieces, the calls start
    // `shown_[0]` and `shown_[1]`; the third finds 3 > 2, resets the number and ends the line.
    if (piece_ <= std::ssize(shown_)) {
        shown_[piece_++ - 1]->Start();
        return;
    }
    piece_ = 1;
    End();
}

void RollTextController::setSpeed(const StorySpeed& speed) {
    // Both values are kept for later lines as well; a wait that is already running keeps its
    // length.
    speed_ = speed.speed;
    wait_ = speed.wait;
    for (const auto& piece : shown_)
        piece->SetSpeed(speed_);
}

// The block is centred on the bubble by its first piece, which is as wide as any; every piece starts at its left.
void RollTextController::InsertText(Vec2 bubble) {
    const std::vector<std::string>& pieces = pieces_.at(std::size_t(current_ - 1));
    if (pieces.empty())
        return End();

    for (const std::string& text : pieces) {
        const auto piece = shown_.emplace_back(add<ClipTextObj>(text, kFontSize));
        piece->SetSpeed(speed_);
        piece->addObserver(this);
    }
    const Size first = shown_.front()->contentSize();
    // Three pieces 30 high put the first corner 15 above the bubble's point, the next ones 15 and
    // 45 below it, so the block reaches 45 either way.
    Vec2 corner = bubble + Vec2{-first.width / 2, -first.height / 2 + float(pieces.size() - 1) * first.height / 2};
    if (line().isiPhone)
        corner += kPhoneShift;
    for (const auto& piece : shown_) {
        piece->setPosition(fromScreen(corner));
        corner.y -= piece->contentSize().height;
    }
    Start();
}

void RollTextController::EndIcon(Vec2 bubble) {
    const StoryLine& emote = line();
    icon_ = add<Sprite>(fmt::format("story_express{}.png", emote.expressId));
    icon_->setFlippedX(emote.expressId == kMirroredEmote);
    // An emote at 50 percent or less is shifted right, any other left, by an eighth of its width:
    // 10 for a picture 80 wide.
    const float side = emote.percent <= kMiddle ? 1 : -1;
    icon_->setPosition(fromScreen(bubble) + Vec2{side * icon_->contentSize().width / 8, 0});
    icon_->setScale(0.5f);
    icon_->run(act::scaleTo(0.25s, 1, Ease::BackOut));
    waitThenNext(lines_.row(std::max(current_ - 1, 1)).limitTime);
}

void RollTextController::waitThenNext(float limitTime) {
    after(Seconds(wait_.value_or(limitTime)), [this] { nextLine(); });
}

void RollTextController::nextLine() {
    for (const auto& piece : std::exchange(shown_, {}))
        piece->removeFromParent();
    if (icon_)
        icon_->removeFromParent();
    ++current_;
    // With three lines, 1, 2 and 3 are announced in turn; at 4 the end is sent.
    if (current_ <= lines_.size())
        sendEvent(Observer::convertStory, current_);
    else
        sendEvent(Observer::delStory);
}

} // namespace tarnvale
